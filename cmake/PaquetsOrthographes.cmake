# The two spellings' word lists of the lexicon compiler (Debian's
# hunspell-fr-classical and hunspell-fr-revised, which cannot be installed
# beside hunspell-fr-comprehensive: they hold the same files), run by the
# build with cmake -P:
#   -DDOSSIER=folder -DSOMMES=checksum-file
# fetches both packages with `apt-get download` into the folder, checks each
# against the SHA-256 kept in the repository and unpacks its fr.dic into
# folder/classique/fr.dic and folder/rectifiee/fr.dic, then writes
# folder/verifie.marque. When the packages cannot be fetched (no network, no
# apt-get) the marker says so and nothing is unpacked: the compiler then
# gives every form both spellings and its report says why (the marker stays:
# remove the folder to fetch again). A package whose checksum differs stops
# the build.
file(MAKE_DIRECTORY ${DOSSIER})
file(REMOVE_RECURSE ${DOSSIER}/classique ${DOSSIER}/rectifiee ${DOSSIER}/verifie.marque)
file(STRINGS ${SOMMES} _lignes)
set(_absents "")
foreach(_sorte classique rectifiee)
  if(_sorte STREQUAL "classique")
    set(_paquet hunspell-fr-classical)
  else()
    set(_paquet hunspell-fr-revised)
  endif()
  set(_attendue "")
  set(_nom "")
  foreach(_ligne IN LISTS _lignes)
    if(_ligne MATCHES "^([0-9a-f]+)  (${_paquet}_.*\\.deb)$")
      set(_attendue ${CMAKE_MATCH_1})
      set(_nom ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(NOT _attendue)
    message(FATAL_ERROR "${SOMMES} gives no checksum for ${_paquet}")
  endif()
  # apt-get names the file with the version's colon escaped.
  string(REPLACE ":" "%3a" _fichier "${_nom}")
  if(NOT EXISTS ${DOSSIER}/${_fichier})
    string(REGEX REPLACE "^${_paquet}_(.*)_all\\.deb$" "\\1" _version "${_nom}")
    find_program(_apt apt-get)
    if(_apt)
      execute_process(COMMAND ${_apt} download ${_paquet}=${_version} WORKING_DIRECTORY ${DOSSIER}
                      RESULT_VARIABLE _resultat OUTPUT_QUIET ERROR_VARIABLE _erreurs)
    else()
      set(_resultat 1)
      set(_erreurs "no apt-get")
    endif()
    if(NOT _resultat EQUAL 0 OR NOT EXISTS ${DOSSIER}/${_fichier})
      message(WARNING "Cannot fetch ${_paquet} ${_version} with `apt-get download` (${_erreurs}): "
                      "every form of the word lists gets both spellings.")
      list(APPEND _absents ${_paquet})
      continue()
    endif()
  endif()
  file(SHA256 ${DOSSIER}/${_fichier} _somme)
  if(NOT _somme STREQUAL _attendue)
    message(FATAL_ERROR
      "The package ${_paquet} (${DOSSIER}/${_fichier}) does not match its checksum: SHA-256 ${_somme}, "
      "the repository's ${SOMMES} expects ${_attendue}. Delete it and build again to fetch it anew; if the "
      "archive serves these bytes, do not use them. Or configure with -DELVORIN_SANS_ORTHOGRAPHES=ON.")
  endif()
  file(REMOVE_RECURSE ${DOSSIER}/deballe)
  execute_process(COMMAND dpkg-deb -x ${DOSSIER}/${_fichier} ${DOSSIER}/deballe RESULT_VARIABLE _resultat)
  if(NOT _resultat EQUAL 0 OR NOT EXISTS ${DOSSIER}/deballe/usr/share/hunspell/fr.dic)
    message(FATAL_ERROR "Cannot unpack ${DOSSIER}/${_fichier} with dpkg-deb")
  endif()
  file(MAKE_DIRECTORY ${DOSSIER}/${_sorte})
  file(COPY_FILE ${DOSSIER}/deballe/usr/share/hunspell/fr.dic ${DOSSIER}/${_sorte}/fr.dic)
  file(REMOVE_RECURSE ${DOSSIER}/deballe)
endforeach()
if(_absents)
  file(WRITE ${DOSSIER}/verifie.marque "absent: ${_absents}\n")
else()
  file(WRITE ${DOSSIER}/verifie.marque "verified\n")
endif()
