# Runs a program on one file and compares its standard output with the
# expected text, byte for byte; its exit code must be CODE (0 when not given).
# OPTIONS, when given, are passed before the file.
#   cmake -DPROGRAMME=... [-DOPTIONS=...] -DENTREE=... -DATTENDU=... [-DCODE=n] -P CompareSortie.cmake
if(NOT DEFINED CODE)
  set(CODE 0)
endif()
execute_process(COMMAND ${PROGRAMME} ${OPTIONS} ${ENTREE}
                OUTPUT_VARIABLE sortie
                ERROR_VARIABLE erreurs
                RESULT_VARIABLE code)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "${PROGRAMME} ${OPTIONS} ${ENTREE} exited with ${code}, not ${CODE}:\n${erreurs}")
endif()
file(READ ${ATTENDU} attendu)
if(NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "The output differs from ${ATTENDU}.\n--- got:\n${sortie}\n--- expected:\n${attendu}")
endif()
