# The build's settings: the ids and keys of outside services, and the address of the privacy policy. None of their
# real values is committed: a build that has them sets them in settings.local.cmake beside this file, which git ignores,
# or with -D on the cmake command line. An empty value leaves the game on its own local stand-in for that service.

# The privacy policy that the title screen links to. Empty: the page that ships with the game.
set(BISTRO_PRIVACY_POLICY_URL "" CACHE STRING "Address of the privacy policy")
# The anti-addiction service's client id: 18 lower-case letters and digits.
set(BISTRO_ANTI_ADDICTION_CLIENT_ID "" CACHE STRING "Client id of the anti-addiction service")
# The advertising account's ad slot: its code id (9 digits) and its user id (6 digits).
set(BISTRO_AD_CODE_ID "" CACHE STRING "Code id of the rewarded-video ad slot")
set(BISTRO_AD_USER_ID "" CACHE STRING "User id of the rewarded-video ad slot")
# The analytics account's application key: 24 lower-case hexadecimal digits.
set(BISTRO_ANALYTICS_APP_KEY "" CACHE STRING "Application key of the analytics service")

# The values of two of the framework's own file formats, which files already written rely on, so a build keeps them
# unless it also rewrites its files. The key of scrambled data files (only its low byte counts, 0 to 255):
set(BISTRO_DATA_SCRAMBLE_KEY "90" CACHE STRING "Key of scrambled data files")
# The password of packed sound-sample archives, one character:
set(BISTRO_SAMPLE_ARCHIVE_PASSWORD "q" CACHE STRING "Password of packed sound-sample archives")

include(${CMAKE_CURRENT_LIST_DIR}/settings.local.cmake OPTIONAL)
