# Checks that the training run left counts for every library compiled with
# them, under the names the optimised build looks for: COMPTES is the counts'
# folder, PREFIXES the mangled object paths of each library's objects
# (relative to the build folder, / written #), one per library.
#   cmake -DCOMPTES=... -DPREFIXES=a;b -P VerifieProfil.cmake
set(manquantes "")
foreach(prefixe IN LISTS PREFIXES)
  file(GLOB comptes "${COMPTES}/${prefixe}*.gcda")
  if(NOT comptes)
    list(APPEND manquantes ${prefixe})
  endif()
endforeach()
if(manquantes)
  file(GLOB presents RELATIVE ${COMPTES} "${COMPTES}/*.gcda")
  list(LENGTH presents n)
  message(FATAL_ERROR "No counts in ${COMPTES} for: ${manquantes} (${n} files of counts there)")
endif()
