# Writes the page's own files (PAGE, comma-separated) into the edition's folder beside the
# program and the app's icons (ICONS, from the native build's picture generator), and the
# service worker with the list of them all and a cache name made from their contents: any
# change to them is a new cache. The page carries the program's VERSION. Files the page
# fetches only when asked for (ON_DEMAND, already in the folder) are in the list of the site's
# files, not in the service worker's.
string(REPLACE "," ";" page "${PAGE}")
string(REPLACE "," ";" icons "${ICONS}")
foreach(f ${page})
  if(f STREQUAL "index.html")
    file(READ ${SOURCE}/${f} text)
    string(REPLACE "@UMLAUF_VERSION@" "${VERSION}" text "${text}")
    file(CONFIGURE OUTPUT ${OUT}/${f} CONTENT "${text}" @ONLY)
  else()
    file(COPY_FILE ${SOURCE}/${f} ${OUT}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()
foreach(f ${icons})
  get_filename_component(name ${f} NAME)
  file(COPY_FILE ${f} ${OUT}/${name} ONLY_IF_DIFFERENT)
  list(APPEND page ${name})
endforeach()
set(files ${page} umlaufkurven.js umlaufkurven.wasm umlaufkurven.data)
set(all "")
set(UMLAUF_FILES "")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} sum)
  string(APPEND all ${sum})
  string(APPEND UMLAUF_FILES ", '${f}'")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 UMLAUF_CACHE_VERSION)
configure_file(${SOURCE}/sw.js.in ${OUT}/sw.js @ONLY)
# The list of the site's files, for the single file and the release (sw.js is the last).
string(REPLACE "," ";" on_demand "${ON_DEMAND}")
list(APPEND files ${on_demand} sw.js)
string(REPLACE ";" "\n" listing "${files}")
file(CONFIGURE OUTPUT ${OUT}/../site-files.txt CONTENT "${listing}\n" @ONLY)
