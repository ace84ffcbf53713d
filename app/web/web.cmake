# The browser build of the game (included by the top-level CMakeLists under emscripten). Content
# comes prebuilt from a native build's content folder (GLOWCARE_WEB_CONTENT): the rasterised art and
# synthesised sounds need host tools. Everything the game reads is packed into glowcare.data, at the
# paths the desktop build reads it from (fonts at their system paths).
set(GLOWCARE_WEB_CONTENT "" CACHE PATH "A native build's generated content folder (build/content)")
if(NOT IS_DIRECTORY "${GLOWCARE_WEB_CONTENT}")
  message(FATAL_ERROR "GLOWCARE_WEB_CONTENT must name a native build's content folder (scripts/web/build.sh sets it)")
endif()

set(web_out ${CMAKE_BINARY_DIR}/web)
set(web_src ${CMAKE_CURRENT_SOURCE_DIR}/app/web)

add_executable(glowcare ${web_src}/web_main.cpp)
target_link_libraries(glowcare PRIVATE glowcare_app glowcare_warnings)
set_target_properties(glowcare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX ".js")
# After -Wpedantic: EM_ASM's JavaScript names its arguments $0, $1...
set_source_files_properties(${web_src}/web_main.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)

# SDL's audio calls these from its JavaScript; written to a file because CMake mangles '$' on a
# command line.
set(web_library_funcs ${CMAKE_BINARY_DIR}/web_library_funcs.json)
file(WRITE ${web_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]")

# SHELL: keeps each flag with its value (CMake drops repeated options otherwise).
set(web_packs
  "SHELL:--preload-file ${GLOWCARE_WEB_CONTENT}@/content/built"
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content@/content/source"
  "SHELL:--exclude-file '*.svg'" "SHELL:--exclude-file '*CMakeLists.txt'")
# The fonts the game's font list names, wherever they exist on this machine.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/content/resources/Fonts/fonts.json fonts_json)
string(JSON font_roles LENGTH "${fonts_json}" fonts)
math(EXPR last_role "${font_roles} - 1")
set(web_fonts)
foreach(r RANGE ${last_role})
  string(JSON role MEMBER "${fonts_json}" fonts ${r})
  string(JSON font_count LENGTH "${fonts_json}" fonts ${role})
  math(EXPR last_font "${font_count} - 1")
  foreach(f RANGE ${last_font})
    string(JSON font GET "${fonts_json}" fonts ${role} ${f})
    if(EXISTS "${font}")
      list(APPEND web_packs "SHELL:--preload-file ${font}@${font}")
      list(APPEND web_fonts "${font}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${GLOWCARE_WEB_CONTENT}/* ${CMAKE_CURRENT_SOURCE_DIR}/content/*.json)
set_property(TARGET glowcare PROPERTY LINK_DEPENDS ${web_assets} ${web_fonts} ${web_src}/storage.js)

target_link_options(glowcare PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
  # The socket calls' JavaScript needs these two from the C library (emscripten 3.1.6).
  "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_funcs}"
  "SHELL:--pre-js ${web_src}/storage.js"
  ${web_packs})

# The page itself; the build's own HTML output is not used.
add_custom_command(TARGET glowcare POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_src}/index.html ${web_src}/debug_panel.js ${web_out}
  VERBATIM)
