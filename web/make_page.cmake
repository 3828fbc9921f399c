# Writes the page into the build folder, and the service worker with a cache name made from
# the contents of the files it keeps: any change to them is a new cache.
file(COPY_FILE ${SOURCE}/index.html ${OUT}/index.html ONLY_IF_DIFFERENT)
file(COPY_FILE ${SOURCE}/lesson_panel.js ${OUT}/lesson_panel.js ONLY_IF_DIFFERENT)
set(files index.html lesson_panel.js umlaufkurven.js umlaufkurven.wasm umlaufkurven.data)
set(all "")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} sum)
  string(APPEND all ${sum})
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 UMLAUF_CACHE_VERSION)
configure_file(${SOURCE}/sw.js.in ${OUT}/sw.js @ONLY)
