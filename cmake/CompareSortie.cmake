# Runs a program on one file and compares its standard output with the
# expected text, byte for byte; its exit code must be 0.
#   cmake -DPROGRAMME=... -DENTREE=... -DATTENDU=... -P CompareSortie.cmake
execute_process(COMMAND ${PROGRAMME} ${ENTREE}
                OUTPUT_VARIABLE sortie
                ERROR_VARIABLE erreurs
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} ${ENTREE} exited with ${code}:\n${erreurs}")
endif()
file(READ ${ATTENDU} attendu)
if(NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "The output differs from ${ATTENDU}.\n--- got:\n${sortie}\n--- expected:\n${attendu}")
endif()
