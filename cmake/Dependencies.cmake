find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.22 SDL2_image>=2.6)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)

# Finds a font and adds TANDREL_FONT_<role>, its path, to TANDREL_FONT_DEFINITIONS.
macro(tandrel_find_font role file)
  find_file(TANDREL_FONT_${role} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand truetype/noto truetype/dejavu quicksand noto TTF ${ARGN})
  list(APPEND TANDREL_FONT_DEFINITIONS TANDREL_FONT_${role}="${TANDREL_FONT_${role}}")
endmacro()

tandrel_find_font(MEDIUM Quicksand-Medium.ttf REQUIRED)
tandrel_find_font(BOLD Quicksand-Bold.ttf REQUIRED)
tandrel_find_font(EMOJI NotoColorEmoji.ttf REQUIRED)
# For players' names in other alphabets, which show as question marks without it.
tandrel_find_font(FALLBACK DejaVuSans-Bold.ttf)
