# The browser edition (configured with emcmake): the program as umlaufkurven.js and .wasm, the
# intro's pictures packed beside them, the page, its app manifest and icons and its service
# worker, all in site/ of the build folder and nothing else there; beside site/ the same
# edition as the single file umlaufkurven.html. The font tables, the pictures and the page's
# texts come from a native build folder, where the generators ran (`make web` makes it).
set(UMLAUF_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "Native build folder that holds the generated font tables and the intro's pictures")

set(native_generated ${UMLAUF_NATIVE_BUILD}/generated)
set(UMLAUF_PICTURES galax2.pic sonne1.pic pk1.spr pk2.spr)
# The languages but German, whose catalogues the page hands the program as files.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/texts/languages.def language_lines REGEX "^LANGUAGE\\(")
set(UMLAUF_CATALOGUE_FILES)
foreach(line ${language_lines})
  string(REGEX REPLACE "^LANGUAGE\\(([a-z]+)\\).*" "\\1" code "${line}")
  if(NOT code STREQUAL "de")
    list(APPEND UMLAUF_CATALOGUE_FILES ${native_generated}/catalogue_${code}.txt)
  endif()
endforeach()
foreach(f ${native_generated}/font_tables.cpp ${native_generated}/font_tables.h
          ${native_generated}/page_text_table.js ${UMLAUF_CATALOGUE_FILES})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: build the native program first "
      "(make build), or point UMLAUF_NATIVE_BUILD at a native build folder.")
  endif()
endforeach()

set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(UMLAUF_GENERATED_DIR ${generated_dir})
set(UMLAUF_FONT_SOURCES ${generated_dir}/font_tables.cpp ${generated_dir}/font_tables.h)
add_custom_command(
  OUTPUT ${UMLAUF_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E copy ${native_generated}/font_tables.cpp
          ${native_generated}/font_tables.h ${generated_dir}
  DEPENDS ${native_generated}/font_tables.cpp ${native_generated}/font_tables.h
  COMMENT "Taking the font tables from the native build"
  VERBATIM)

# Catching is off (a throw ends the program, see src/app/main_web.cpp): exceptions cost
# speed and size in the browser.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=1)
# Optimised across files at the link: a smaller and faster page.
add_compile_options(-flto)
add_link_options(-flto)
set(UMLAUF_WASM_FEATURES "-mnontrapping-fptoint;-mbulk-memory;-msign-ext" CACHE STRING "")
add_compile_options(${UMLAUF_WASM_FEATURES})
add_link_options(${UMLAUF_WASM_FEATURES})

function(umlauf_web_page)
  set(web ${PROJECT_SOURCE_DIR}/web)
  add_executable(umlaufkurven ${PROJECT_SOURCE_DIR}/src/app/main_web.cpp)
  target_link_libraries(umlaufkurven PRIVATE ${UMLAUF_DEPS_app})
  set(preload)
  set(picture_paths)
  foreach(p ${UMLAUF_PICTURES})
    list(APPEND preload "SHELL:--preload-file ${UMLAUF_NATIVE_BUILD}/${p}@/${p}")
    list(APPEND picture_paths ${UMLAUF_NATIVE_BUILD}/${p})
  endforeach()
  # The ready lessons, for ?lesson=NAME and the page's list: their scripts only (the folder's
  # worksheet sources are for the printed sheets).
  file(GLOB lessons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lessons/*.txt)
  list(APPEND preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/lessons@/lessons"
       "SHELL:--exclude-file *worksheets*")
  list(APPEND picture_paths ${lessons})
  # The page's sleeps and yields are the points where the program's stack is set aside. Only
  # functions that can reach one need the extra code; the standard library, the C library, the
  # harness's reports, parsers and screenshots, and the page's handing over of its input
  # (keys, the pace, F12) never call back into the program's polls. A function listed here
  # that did reach a sleep would end the page with an error there.
  set(never_wait "'std::*','__*','*printf*','fwrite','fflush','strto*','StateWriter::*'"
      "'harness::dump_program_state*','harness::parse_*','harness::write_*screenshot*'"
      "'*WebCanvas::take_events*'"
      # What a run does at every step besides its poll: the step (the force law is a variant,
      # visited through a table), the readout (its values are looked up through pointers),
      # the description, the second mass's drawing, and the host's clock and frame, which
      # pass through the harness's layers. Marked, they run as plain code.
      "'NYSTROEM*','AUTONYSTROEM*','nystroem_*','KRAFTGESETZ*','ZWEITE_MASSE*'"
      "'*::step_2d*','*::step_3d*','AUSGABE()','readout_fields*'"
      "'describe_*','say_*','*::apsis*','*::approach*'"
      "'BEWEGTE_MASSE*','*masse_zeichnen*','*zweite_masse*'"
      "'harness::*::now_ms*','harness::*::present*','machine::present_if_due*','*::present_when_due*'"
      # The page's calls while the program sleeps (what they reach is inlined into them), and
      # the file writing of the recording and the trace.
      "'umlauf_*','harness::toggle_*','fopen','fclose'"
      "'harness::Recorder::write_*','harness::Recorder::close_lesson*','harness::Recorder::end_typing*'"
      "'harness::Recorder::hand_over_key*','harness::TraceWriter::fail*','harness::TraceWriter::open*'")
  string(REPLACE ";" "," never_wait "${never_wait}")
  target_link_options(umlaufkurven PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=['web_canvas_sleep','web_canvas_yield']"
    "-sASYNCIFY_REMOVE=[${never_wait}]"
    -sDISABLE_EXCEPTION_CATCHING=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432 -sEXIT_RUNTIME=0 -sMALLOC=emmalloc -sSUPPORT_LONGJMP=0
    # A factory: each start of the program ("Neu starten") is a fresh instance in the same page.
    -sMODULARIZE=1 -sEXPORT_NAME=createUmlaufkurven
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','addRunDependency','removeRunDependency']"
    --js-library ${web}/web_canvas.js --pre-js ${web}/instantiate.js ${preload})
  set(out ${PROJECT_BINARY_DIR}/site)
  set_target_properties(umlaufkurven PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${out} SUFFIX ".js"
    LINK_DEPENDS "${web}/web_canvas.js;${web}/instantiate.js;${picture_paths}")

  # The page, and a service worker whose cache is named after the build's files, so a new
  # build replaces what browsers keep.
  # The page's own files, one a line, as the browser loads them; the table of its texts is the
  # native build's, written from the catalogues.
  set(page index.html page_texts.js page.js touch.js screen_text.js keep_page.js lesson_panel.js manifest.webmanifest)
  set(page_sources ${page} sw.js.in make_page.cmake)
  list(TRANSFORM page_sources PREPEND ${web}/)
  string(REPLACE ";" "," page "${page}")
  # The worksheets' print views and pictures as the native build made them, for the page's
  # Arbeitsblatt: fetched only when asked for, they are in the site's list of files (so the
  # single file carries them) but not in the service worker's.
  file(GLOB sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lessons/worksheets/*.sheet)
  set(sheet_files)
  foreach(sheet ${sheets})
    get_filename_component(name ${sheet} NAME_WE)
    file(STRINGS ${sheet} langs REGEX "^title(@[a-z][a-z])? ")
    list(TRANSFORM langs REPLACE "^title@([a-z][a-z]) .*" "\\1")
    list(TRANSFORM langs REPLACE "^title .*" "de")
    list(TRANSFORM langs REPLACE "(.+)" "${name}.\\1.html")
    foreach(f ${name}.png ${langs})
      add_custom_command(OUTPUT ${out}/worksheets/${f}
        COMMAND ${CMAKE_COMMAND} -E copy ${UMLAUF_NATIVE_BUILD}/worksheets/${f} ${out}/worksheets/${f}
        DEPENDS ${UMLAUF_NATIVE_BUILD}/worksheets/${f} VERBATIM)
      list(APPEND sheet_files worksheets/${f})
    endforeach()
  endforeach()
  set(sheet_outputs ${sheet_files})
  list(TRANSFORM sheet_outputs PREPEND ${out}/)
  string(REPLACE ";" "," sheet_list "${sheet_files}")
  set(page_text_table ${native_generated}/page_text_table.js ${UMLAUF_CATALOGUE_FILES})
  string(REPLACE ";" "," generated_list "${page_text_table}")
  # The app's icons, drawn by the native build's picture generator.
  set(icons icon-192.png icon-512.png icon-maskable-512.png)
  list(TRANSFORM icons PREPEND ${UMLAUF_NATIVE_BUILD}/)
  string(REPLACE ";" "," icon_list "${icons}")
  add_custom_command(
    OUTPUT ${out}/index.html ${out}/sw.js ${PROJECT_BINARY_DIR}/site-files.txt
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${web} -DOUT=${out} -DPAGE=${page} -DICONS=${icon_list}
            -DGENERATED=${generated_list} -DVERSION=${PROJECT_VERSION} -DON_DEMAND=${sheet_list}
            -P ${web}/make_page.cmake
    DEPENDS umlaufkurven ${page_sources} ${icons} ${page_text_table} ${out}/umlaufkurven.js
            ${sheet_outputs}
    COMMENT "Writing the page and its service worker"
    VERBATIM)

  # The same edition as one file beside site/, made from the site's own files (by node, which
  # emscripten runs on anyway).
  find_program(UMLAUF_NODE NAMES nodejs node REQUIRED)
  set(single ${PROJECT_BINARY_DIR}/umlaufkurven.html)
  add_custom_command(
    OUTPUT ${single}
    COMMAND ${UMLAUF_NODE} ${web}/make_single_file.js ${out}
            ${PROJECT_BINARY_DIR}/site-files.txt ${web}/single_file.js ${single}
    DEPENDS ${out}/index.html ${out}/sw.js ${PROJECT_BINARY_DIR}/site-files.txt
            ${web}/make_single_file.js ${web}/single_file.js
    COMMENT "Writing the single file umlaufkurven.html"
    VERBATIM)
  add_custom_target(web_page ALL DEPENDS ${out}/index.html ${out}/sw.js ${single})
endfunction()
