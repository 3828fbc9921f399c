# The lessons' worksheets, each from its one source in lessons/worksheets/: a picture of the
# lesson's screen at the sheet's pause (the program run headless), an HTML page per language
# beside the picture (the browser edition's print view), and from it an A4 PDF with Debian's weasyprint, where
# the build finds it (tools/install-deps.sh installs it). All in worksheets/ of the build.
find_package(Python3 COMPONENTS Interpreter)
find_program(UMLAUF_WEASYPRINT weasyprint)
set(UMLAUF_WORKSHEET_DIR ${PROJECT_BINARY_DIR}/worksheets)
set(UMLAUF_WORKSHEET_PDFS "")
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "No python3: the worksheets are not built")
  return()
endif()
if(NOT UMLAUF_WEASYPRINT)
  message(STATUS "No weasyprint: the worksheets are built as HTML pages only")
endif()
set(tool ${PROJECT_SOURCE_DIR}/tools/worksheet.py)
set(css ${PROJECT_SOURCE_DIR}/lessons/worksheets/sheet.css)
set(dir ${UMLAUF_WORKSHEET_DIR})
file(MAKE_DIRECTORY ${dir})
file(GLOB sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lessons/worksheets/*.sheet)
set(outputs)
set(pdfs)
foreach(sheet ${sheets})
  get_filename_component(name ${sheet} NAME_WE)
  set(lesson ${PROJECT_SOURCE_DIR}/lessons/${name}.txt)
  add_custom_command(OUTPUT ${dir}/${name}.png
    COMMAND Python3::Interpreter ${tool} script ${sheet} ${lesson} ${dir}/${name}.png
            ${dir}/${name}.picture.txt
    COMMAND $<TARGET_FILE:umlaufkurven> --headless --script ${dir}/${name}.picture.txt
    DEPENDS umlaufkurven ${sheet} ${lesson} ${tool}
    WORKING_DIRECTORY ${dir}
    COMMENT "The screen of the worksheet ${name}" VERBATIM)
  list(APPEND outputs ${dir}/${name}.png)
  # German and English always, French where the sheet has it.
  set(langs de en)
  file(STRINGS ${sheet} french REGEX "^title@fr ")
  if(french)
    list(APPEND langs fr)
  endif()
  foreach(lang ${langs})
    set(page ${dir}/${name}.${lang}.html)
    add_custom_command(OUTPUT ${page}
      COMMAND Python3::Interpreter ${tool} html ${sheet} ${lang} ${css} ${page}
      DEPENDS ${sheet} ${css} ${tool} VERBATIM)
    list(APPEND outputs ${page})
    if(UMLAUF_WEASYPRINT)
      add_custom_command(OUTPUT ${dir}/${name}.${lang}.pdf
        COMMAND ${UMLAUF_WEASYPRINT} --quiet ${page} ${dir}/${name}.${lang}.pdf
        DEPENDS ${page} ${dir}/${name}.png
        COMMENT "The worksheet ${name}.${lang}.pdf" VERBATIM)
      list(APPEND pdfs ${dir}/${name}.${lang}.pdf)
    endif()
  endforeach()
endforeach()
add_custom_target(worksheets ALL DEPENDS ${outputs} ${pdfs})
if(pdfs)
  set(UMLAUF_WORKSHEET_PDFS ${dir})
  install(FILES ${pdfs} DESTINATION ${CMAKE_INSTALL_DATADIR}/umlaufkurven/lessons/worksheets)
endif()
