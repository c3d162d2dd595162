# Runs the instrumented check program on a text with each rule table, its
# counts written afresh to COMPTES, then touches TEMOIN.
#   cmake -DPROGRAMME=... -DCOMPTES=... -DTEXTE=... -DMAISON=... -DTEMOIN=... -P EntraineProfil.cmake
# The program reads the lexicon of its own build and a home folder of its
# own, whatever the caller's environment says.
file(REMOVE_RECURSE ${COMPTES})
file(MAKE_DIRECTORY ${MAISON})
foreach(table --base-regles --petite-table)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ELVORIN_DATA HOME=${MAISON}
                          ${PROGRAMME} --tsv ${table} ${TEXTE}
                  OUTPUT_QUIET
                  ERROR_VARIABLE erreurs
                  RESULT_VARIABLE code)
  # 1: the text has detections.
  if(NOT code MATCHES "^[01]$")
    message(FATAL_ERROR "${PROGRAMME} --tsv ${table} ${TEXTE} exited with ${code}:\n${erreurs}")
  endif()
endforeach()
file(GLOB comptes ${COMPTES}/*.gcda)
if(NOT comptes)
  message(FATAL_ERROR "${PROGRAMME} left no counts in ${COMPTES}")
endif()
file(TOUCH ${TEMOIN})
