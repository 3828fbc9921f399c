# Writes the page's own files (PAGE, comma-separated) into the edition's folder beside the
# program, and the service worker with the list of them and a cache name made from their
# contents: any change to them is a new cache.
string(REPLACE "," ";" page "${PAGE}")
foreach(f ${page})
  file(COPY_FILE ${SOURCE}/${f} ${OUT}/${f} ONLY_IF_DIFFERENT)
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
