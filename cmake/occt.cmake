# Open CASCADE 7.6 from the distribution packages. The targets carry no include directory,
# so the interface targets add it as SYSTEM (OCCT's headers do not build warning-free).
find_package(OpenCASCADE REQUIRED CONFIG COMPONENTS FoundationClasses ModelingData
             ModelingAlgorithms Visualization ApplicationFramework DataExchange)
if(OpenCASCADE_VERSION VERSION_LESS 7.6)
  message(FATAL_ERROR "Open CASCADE >= 7.6 is needed, found ${OpenCASCADE_VERSION}")
endif()
# The toolkits of the library: modelling data and algorithms, booleans and shape healing.
add_library(occt_core INTERFACE)
target_include_directories(occt_core SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(occt_core INTERFACE TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep
  TKGeomAlgo TKTopAlgo TKBO TKShHealing)
# The exchange toolkits, which only the exchange modules link: those of STEP, and those of IGES
# with the STEP entities that the checks of a read name.
add_library(occt_step INTERFACE)
target_link_libraries(occt_step INTERFACE occt_core TKXSBase TKSTEP TKSTEPBase)
add_library(occt_iges INTERFACE)
target_link_libraries(occt_iges INTERFACE occt_step TKIGES)
add_library(occt_exchange INTERFACE)
target_link_libraries(occt_exchange INTERFACE occt_iges)
# Everything the tests, their fixtures and the benchmarks build parts and files with.
add_library(occt_deps INTERFACE)
target_link_libraries(occt_deps INTERFACE occt_exchange TKPrim TKBool TKFillet TKOffset
  TKSTEPAttr TKSTEP209)
