# Writes the page's service worker, PAGE/service-worker.js, from TEMPLATE,
# with the page's files (FILES, comma-separated, all in PAGE) and the name
# of this build: a hash of those files, so that each build keeps a cache of
# its own. Also writes PAGE/page-files.txt, every file a server offers for
# the page, the worker included.
#   cmake -DPAGE=DIR -DTEMPLATE=FILE -DFILES=a,b,c -P WebServiceWorker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(quoted "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${PAGE}/${file}")
    message(FATAL_ERROR "${PAGE}/${file}: the page has no such file")
  endif()
  file(SHA256 "${PAGE}/${file}" hash)
  string(APPEND hashes "${hash} ${file}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 ZIBBO_PAGE_BUILD)
list(JOIN quoted ", " ZIBBO_PAGE_FILES)
configure_file("${TEMPLATE}" "${PAGE}/service-worker.js" @ONLY)
list(APPEND files service-worker.js)
list(JOIN files "\n" lines)
file(WRITE "${PAGE}/page-files.txt" "${lines}\n")
