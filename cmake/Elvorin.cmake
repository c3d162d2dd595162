# Helpers shared by every folder's CMakeLists.txt.

# The target name of the current folder: "base/text" -> "base_text".
function(_elvorin_folder_name out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The load path of the programs that load the integration library, relative
# to themselves (integration/trousse/CMakeLists.txt says why).
set(ELVORIN_RUNPATH_INTEGRATION "$ORIGIN/../lib/elvorin")

# elvorin_library([SHARED] [DEPS targets...] [EXTRA_SOURCES files...])
# One static library (a shared one with SHARED, for code that several
# programs load) from every .cpp of the folder; headers are included from
# the repository root ("base/text/UniChaine.h").
function(elvorin_library)
  cmake_parse_arguments(A "SHARED" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  _elvorin_folder_name(name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND srcs ${A_EXTRA_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ELVORIN_LIBRARIES ${name})
  if(srcs)
    if(A_SHARED)
      add_library(${name} SHARED ${srcs})
    else()
      add_library(${name} STATIC ${srcs})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# elvorin_test([DEPS targets...])
# One GoogleTest program from every .cpp of a folder under tests/; the test
# data folder of the repository is given to it as ELVORIN_TEST_DATA.
# VERROUS names the resources its tests hold while they run (ctest's
# resource locks), such as application_elvorin for tests that start the
# agent or the application on the machine's services.
function(elvorin_test)
  cmake_parse_arguments(A "" "" "DEPS;VERROUS" ${ARGN})
  _elvorin_folder_name(name)
  set(name "test_${name}")
  string(REPLACE "test_tests_" "test_" name "${name}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock Threads::Threads)
  set(verrous)
  if(A_VERROUS)
    list(JOIN A_VERROUS ";" verrous)
    set(verrous RESOURCE_LOCK "${verrous}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ELVORIN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${verrous})
endfunction()

# elvorin_test_gtk([DEPS targets...])
# The tests of a folder that need a display (labelled gtk): one program,
# registered only when the toolkit back end is built and never under
# ThreadSanitizer, run whole on a virtual display of its own by
# scripts/lib/sous-ecran. Pictures and dumps go to the test's build folder.
function(elvorin_test_gtk)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(NOT ELVORIN_AVEC_GTK OR ELVORIN_SANITIZE STREQUAL "thread")
    return()
  endif()
  _elvorin_folder_name(name)
  set(name "test_${name}")
  string(REPLACE "test_tests_" "test_" name "${name}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE ELVORIN_DOSSIER_ESSAI="${CMAKE_CURRENT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/sous-ecran $<TARGET_FILE:${name}>
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # One virtual display at a time: xvfb-run -a picks its display number
  # without a lock, and the tests time real input. A whole program of
  # screen tests runs for two minutes and more under the sanitizers.
  set_tests_properties(${name} PROPERTIES LABELS gtk TIMEOUT 300 RESOURCE_LOCK ecran_virtuel
    ENVIRONMENT "ELVORIN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-gtk.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${PROJECT_SOURCE_DIR}/tests/ubsan-gtk.supp")
endfunction()

# elvorin_optimise_a_l_edition(TARGET): TARGET, a program whose speed is
# measured, is linked with link-time optimisation where the build has it.
function(elvorin_optimise_a_l_edition cible)
  if(ELVORIN_OPTIMISATION_EDITION)
    set_target_properties(${cible} PROPERTIES ELVORIN_EDITION_OPTIMISEE ON)
  endif()
endfunction()

# Every bench/Bench*.cpp is one Google Benchmark program (bench_<name>),
# linked with every library of the project; built with everything else and
# run by hand. ELVORIN_SOURCE_BANC names the bench folder, where the scripts
# that run a peer live. Called once all folders are added.
function(elvorin_benches)
  get_property(libs GLOBAL PROPERTY ELVORIN_LIBRARIES)
  file(GLOB benches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/Bench*.cpp)
  foreach(src IN LISTS benches)
    get_filename_component(base ${src} NAME_WE)
    string(REGEX REPLACE "^Bench" "" base "${base}")
    string(TOLOWER "bench_${base}" name)
    add_executable(${name} ${src})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${libs} benchmark::benchmark Threads::Threads)
    target_compile_definitions(${name} PRIVATE ELVORIN_SOURCE_BANC="${PROJECT_SOURCE_DIR}/bench")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  endforeach()
endfunction()

# The project's libraries must form a DAG (each links only libraries of its
# own layer or below): a cycle stops the configuration, naming its path.
function(_elvorin_visite lib chemin)
  get_property(etat GLOBAL PROPERTY _ELVORIN_ETAT_${lib})
  if(etat STREQUAL "fini")
    return()
  elseif(etat STREQUAL "en_cours")
    message(FATAL_ERROR "Library cycle: ${chemin} -> ${lib}")
  endif()
  set_property(GLOBAL PROPERTY _ELVORIN_ETAT_${lib} "en_cours")
  get_property(libs GLOBAL PROPERTY ELVORIN_LIBRARIES)
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(deps ${lib} LINK_LIBRARIES)
  endif()
  foreach(dep IN LISTS deps)
    if(dep IN_LIST libs)
      _elvorin_visite(${dep} "${chemin} -> ${lib}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _ELVORIN_ETAT_${lib} "fini")
endfunction()

function(elvorin_verifie_graphe)
  get_property(libs GLOBAL PROPERTY ELVORIN_LIBRARIES)
  foreach(lib IN LISTS libs)
    _elvorin_visite(${lib} "")
  endforeach()
endfunction()
