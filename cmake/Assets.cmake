# The asset build. A build that differs only in compiler flags borrows the assets of the one in BISTRO_SHIPPED_FROM.
sources_in(assets ${PROJECT_SOURCE_DIR}/tools/assets)
list(FILTER assets EXCLUDE REGEX "/tools/assets/main.cpp$")
add_library(AssetBuild ${assets})
target_include_directories(AssetBuild PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(AssetBuild
    PUBLIC EngineCore
    PRIVATE PkgConfig::librsvg-2.0 PkgConfig::freetype2 PkgConfig::libpng PkgConfig::stb PkgConfig::libzip PkgConfig::libmd)

add_executable(bistro-assets ${PROJECT_SOURCE_DIR}/tools/assets/main.cpp)
target_link_libraries(bistro-assets PRIVATE AssetBuild)

if(BISTRO_SHIPPED_FROM)
    add_custom_target(assets ALL
        COMMAND ${CMAKE_COMMAND} -E create_symlink ${BISTRO_SHIPPED_FROM}/share ${PROJECT_BINARY_DIR}/share)
else()
    add_custom_target(assets ALL
        COMMAND bistro-assets build content
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Building assets")
endif()
