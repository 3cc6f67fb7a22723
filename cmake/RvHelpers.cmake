# One static library per source folder, so that a half-finished file in one layer never
# stops another layer from building. The folder's *.cpp files are picked up by glob.
function(rv_folder_library name folder)
  file(GLOB _srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# A test executable from every *.cpp of a tests/ folder, registered with CTest.
function(rv_test_folder folder)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  set(_target test_${folder})
  add_executable(${_target} ${_srcs})
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_target} PRIVATE rv_test_support ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${_target} DISCOVERY_MODE PRE_TEST
                       PROPERTIES TIMEOUT 120 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
