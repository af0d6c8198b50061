# Open CASCADE 7.6 from the distribution packages. The targets carry no include directory,
# so one interface target adds it as SYSTEM (OCCT's headers do not build warning-free).
find_package(OpenCASCADE REQUIRED CONFIG COMPONENTS FoundationClasses ModelingData
             ModelingAlgorithms Visualization ApplicationFramework DataExchange)
if(OpenCASCADE_VERSION VERSION_LESS 7.6)
  message(FATAL_ERROR "Open CASCADE >= 7.6 is needed, found ${OpenCASCADE_VERSION}")
endif()
add_library(occt_deps INTERFACE)
target_include_directories(occt_deps SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(occt_deps INTERFACE TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep
  TKGeomAlgo TKTopAlgo TKPrim TKBO TKBool TKShHealing TKFillet TKOffset
  TKXSBase TKSTEP TKSTEPBase TKSTEPAttr TKSTEP209 TKIGES)
