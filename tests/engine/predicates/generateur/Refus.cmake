# Runs the generator on one table; passes when it fails with the message
# expected (a regular expression) and writes nothing.
file(REMOVE_RECURSE ${SORTIE})
file(MAKE_DIRECTORY ${SORTIE})
execute_process(COMMAND ${GENERATEUR} MembresRefus ${SORTIE} refus ${TABLE}
                RESULT_VARIABLE code ERROR_VARIABLE erreur)
if(code EQUAL 0)
  message(FATAL_ERROR "the generator accepted ${TABLE}")
endif()
if(NOT erreur MATCHES "${ATTENDU}")
  message(FATAL_ERROR "message of ${TABLE}: '${erreur}', expected '${ATTENDU}'")
endif()
file(GLOB ecrits ${SORTIE}/*)
if(ecrits)
  message(FATAL_ERROR "the generator wrote ${ecrits} for ${TABLE}")
endif()
