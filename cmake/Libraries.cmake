# The system libraries, all from packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(name sdl2 glesv2 freetype2 libpng stb openal sndfile pugixml libzip libmd libcurl librsvg-2.0)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()
