# Everything comes from Debian; tools/install-packages names the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(date REQUIRED)

# What any layer may use.
add_library(vocabulary INTERFACE)
target_include_directories(vocabulary INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(vocabulary INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# What only the platform may use.
pkg_check_modules(BACK_ENDS REQUIRED sdl2 SDL2_ttf SDL2_image SDL2_mixer egl glesv2 bullet box2d imgui stb sqlite3 libcurl)
add_library(back_ends INTERFACE)
target_include_directories(back_ends SYSTEM INTERFACE ${BACK_ENDS_INCLUDE_DIRS})
target_link_libraries(back_ends INTERFACE ${BACK_ENDS_LINK_LIBRARIES} OpenSSL::SSL OpenSSL::Crypto date::date)
