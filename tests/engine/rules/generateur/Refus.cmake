# Runs the rule table generator on one small rule file; passes when it fails
# with the message expected (a regular expression) and writes nothing.
# ECRITES may name several files, separated by commas.
string(REPLACE "," ";" ECRITES "${ECRITES}")
file(REMOVE_RECURSE ${SORTIE})
file(MAKE_DIRECTORY ${SORTIE})
execute_process(COMMAND ${GENERATEUR} ${REGLES} ${ATTENTE} ${ECRITES} ${SORTIE}
                RESULT_VARIABLE code ERROR_VARIABLE erreur)
if(code EQUAL 0)
  message(FATAL_ERROR "the generator accepted ${REGLES}")
endif()
if(NOT erreur MATCHES "${ATTENDU}")
  message(FATAL_ERROR "message of ${REGLES}: '${erreur}', expected '${ATTENDU}'")
endif()
file(GLOB ecrits ${SORTIE}/*)
if(ecrits)
  message(FATAL_ERROR "the generator wrote ${ecrits} for ${REGLES}")
endif()
