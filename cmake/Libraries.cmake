find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libmpg123 vorbisfile samplerate taglib)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml libzip libmd libutf8proc)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
