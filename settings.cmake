# The build's settings: the ids and keys of outside services, and the address of the privacy policy. None of their
# real values is committed: a build that has them sets them in settings.local.cmake beside this file, which git ignores,
# or with -D on the cmake command line. An empty value leaves the game on its own local stand-in for that service.

# The privacy policy that the title screen links to. Empty: the page that ships with the game.
set(BISTRO_PRIVACY_POLICY_URL "" CACHE STRING "Address of the privacy policy")
# The anti-addiction service's client id: 18 lower-case letters and digits.
set(BISTRO_ANTI_ADDICTION_CLIENT_ID "" CACHE STRING "Client id of the anti-addiction service")

include(${CMAKE_CURRENT_LIST_DIR}/settings.local.cmake OPTIONAL)
