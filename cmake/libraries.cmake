find_package(PkgConfig REQUIRED)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED
  sdl2 SDL2_ttf SDL2_image glesv2 bullet openal libavformat libavcodec libavutil libswscale libswresample
  libcurl sqlite3 libsecret-1 libcrypto libpcre2-8 libzip spdlog)

# What only src/platform may use. Compiler flags are left out so that every file can share one precompiled header.
add_library(tevra_platform_libraries INTERFACE)
target_include_directories(tevra_platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(tevra_platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} tinygltf)
add_compile_definitions(SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL FMT_SHARED)
