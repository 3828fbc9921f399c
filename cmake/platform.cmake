# The platform layer is the only code that sees SDL: the common part (raster, console, mouse
# driver, script harness) and the window backend, kept apart so tests link without a window.
file(GLOB platform_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER platform_srcs EXCLUDE REGEX ".*/sdl_[a-z_]*\\.cpp$")
add_library(umlauf_platform STATIC ${platform_srcs} ${UMLAUF_FONT_SOURCES})
target_include_directories(umlauf_platform PUBLIC ${PROJECT_SOURCE_DIR}/src ${UMLAUF_GENERATED_DIR})
target_link_libraries(umlauf_platform PUBLIC ZLIB::ZLIB)
target_compile_definitions(umlauf_platform PRIVATE UMLAUF_VERSION="${PROJECT_VERSION}")

file(GLOB platform_sdl_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl_*.cpp)
add_library(umlauf_platform_sdl STATIC ${platform_sdl_srcs})
target_link_libraries(umlauf_platform_sdl PUBLIC umlauf_platform PkgConfig::SDL2)
