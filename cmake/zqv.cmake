# The sheet-metal recognition library. Its sources are compiled once into zqv_core (static,
# position independent), which the tests link so that they can reach the internal classes, and
# into the shared library zqv, which exports the interface classes and functions and the
# framework's caller-facing names (hosts link only the shared object).
set(zqv_folders foundation interface features analysis main bendflange stamps chamfer)
set(zqv_sources "")
foreach(folder ${zqv_folders})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND zqv_sources ${folder_sources})
endforeach()

if(zqv_sources)
  add_library(zqv_core STATIC ${zqv_sources})
  target_link_libraries(zqv_core PUBLIC qv_host)
  target_compile_definitions(zqv_core PUBLIC ZQV_BUILDING)

  add_library(zqv SHARED ${PROJECT_SOURCE_DIR}/cmake/zqv_entry.cpp)
  # Only the toolkits the library calls become its dependencies; the exchange toolkits come
  # with the exchange module when a STEP or IGES file is read.
  target_link_options(zqv PRIVATE -Wl,--as-needed)
  target_link_libraries(zqv PRIVATE
    -Wl,--whole-archive zqv_core qv_host qv_lib qv_mil qv_util -Wl,--no-whole-archive)
  # Callers compile against the library's and the framework's headers from the source tree.
  target_include_directories(zqv INTERFACE ${PROJECT_SOURCE_DIR})
endif()
