# velkos_layer(<name> FOLDERS <folder>...)
#
# A library of all the sources in the folders, apart from a main.cpp. Its include path shows those folders
# and no others, so an include that points against the links between the layers does not compile.
function(velkos_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" FOLDERS)
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  add_library(${name} STATIC)
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder FILENAME leaf)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
endfunction()
