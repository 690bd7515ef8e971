# Include roots: a folder per room of src/ holding links to only the folders
# that room may include from, so that an include of anything else does not
# compile.
set(ZIBBO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
set(ZIBBO_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# The include root ${ZIBBO_INCLUDE_ROOTS}/NAME, holding a link to each folder
# of src/ named (a nested folder, as backends/sdl, keeps its path).
function(zibbo_include_root name)
  set(root ${ZIBBO_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${ZIBBO_SOURCE_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()
