# Profile-guided optimisation of the check program.
#
# The libraries where the check spends its time are compiled with what a run
# of the check program measured of their branches and calls: the build first
# makes an instrumented copy of the program in profil/ (the same sources and
# options, counters added), runs it on our own prose
# (tests/data/phrases-vitesse.txt) with both rule tables, and compiles these
# libraries with the counts it left. Measured with the check program on the
# first 400 sentences of scripts/corpus, rule base, one core: about 10 % less
# time, the reports byte for byte the same.
#
# The counts are made again whenever the instrumented program changes, and
# before any of these libraries compiles: a file is always compiled with the
# counts of its own source. Functions the run never reached are optimised as
# they would be without counts (-fprofile-partial-training), so that text
# unlike the training prose is checked no slower than without them.
#
# Included before any target is made; elvorin_profil(LIBRARIES...) is called
# once every target exists. The instrumented build is the same project
# configured with ELVORIN_PROFIL_COMPTES, the folder its program writes the
# counts to.

option(ELVORIN_PROFIL "Optimise the check program's hot libraries with the counts of a training run" ON)
set(ELVORIN_PROFIL_COMPTES "" CACHE PATH "Where the instrumented build's program writes its counts (set by the build)")

# In the instrumented build every program is linked with the counters'
# library (the lexicon's compiler links instrumented libraries too).
if(ELVORIN_PROFIL_COMPTES AND ELVORIN_OPTIMISATION_EDITION)
  add_link_options(-fprofile-generate)
endif()

function(elvorin_profil)
  if(NOT ELVORIN_OPTIMISATION_EDITION)
    return()
  endif()
  if(ELVORIN_PROFIL_COMPTES)
    # The instrumented build: only the check program and what it needs (the
    # lexicon's compiler among them) are built in it. The check program's link
    # is not optimised across files: the counters are laid when each file
    # compiles, so the counts do not depend on it.
    foreach(lib IN LISTS ARGN)
      target_compile_options(${lib} PRIVATE -fprofile-generate=${ELVORIN_PROFIL_COMPTES}
                             -fprofile-update=prefer-atomic -fprofile-prefix-path=${CMAKE_BINARY_DIR})
    endforeach()
    set_target_properties(elvorin-verifie PROPERTIES ELVORIN_EDITION_OPTIMISEE OFF)
    return()
  endif()
  if(NOT ELVORIN_PROFIL)
    return()
  endif()

  include(ExternalProject)
  set(racine ${CMAKE_BINARY_DIR}/profil)
  set(comptes ${racine}/comptes)
  set(programme ${racine}/build/app/verifie/elvorin-verifie)
  # Half the cores: the rest of the build goes on beside it.
  cmake_host_system_information(RESULT coeurs QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR travaux "(${coeurs} + 1) / 2")
  ExternalProject_Add(profil_instrumente
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    PREFIX ${racine}
    BINARY_DIR ${racine}/build
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DELVORIN_SANITIZE= -DELVORIN_GTK=${ELVORIN_GTK}
               -DELVORIN_PROFIL=OFF -DELVORIN_PROFIL_COMPTES=${comptes}
               -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target elvorin-verifie -j ${travaux}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${programme}
    INSTALL_COMMAND ""
    EXCLUDE_FROM_ALL ON)
  set(texte ${PROJECT_SOURCE_DIR}/tests/data/phrases-vitesse.txt)
  set(temoin ${racine}/comptes.faits)
  add_custom_command(OUTPUT ${temoin}
    COMMAND ${CMAKE_COMMAND} -DPROGRAMME=${programme} -DCOMPTES=${comptes} -DTEXTE=${texte}
            -DMAISON=${racine}/maison -DTEMOIN=${temoin} -P ${PROJECT_SOURCE_DIR}/cmake/EntraineProfil.cmake
    DEPENDS ${programme} ${texte} ${PROJECT_SOURCE_DIR}/cmake/EntraineProfil.cmake profil_instrumente
    COMMENT "Counting the check program's branches on our own prose"
    VERBATIM)
  add_custom_target(profil_comptes DEPENDS ${temoin})
  set(prefixes "")
  foreach(lib IN LISTS ARGN)
    get_target_property(dossier ${lib} BINARY_DIR)
    file(RELATIVE_PATH dossier ${CMAKE_BINARY_DIR} ${dossier})
    string(REPLACE "/" "#" prefixe "${dossier}/CMakeFiles/${lib}.dir/")
    list(APPEND prefixes ${prefixe})
    # A file of these libraries the program never links has no counts: it
    # compiles as without them, which is what is meant. The sources the
    # build generates lie in each build's own folder, and the compiler takes
    # a function whose file has another path for one whose lines may have
    # moved: it still uses its counts when its control flow is the same (and
    # drops them when not), which is right here, since both builds compile
    # the same sources. Neither is warned about. The program checks with
    # several workers, whose counts of code they share need not add up
    # exactly: the compiler evens them out (-fprofile-correction).
    target_compile_options(${lib} PRIVATE -fprofile-use=${comptes} -fprofile-partial-training
                           -fprofile-correction -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                           -Wno-missing-profile -Wno-coverage-mismatch)
    add_dependencies(${lib} profil_comptes)
  endforeach()
  add_test(NAME Profil.ComptesDesBibliothequesChaudes
           COMMAND ${CMAKE_COMMAND} -DCOMPTES=${comptes} "-DPREFIXES=${prefixes}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/VerifieProfil.cmake)
endfunction()
