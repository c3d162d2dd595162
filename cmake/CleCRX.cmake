# The key Chromium's extension package is signed with, and the extension
# identifier it gives (ELVORIN_ID_PAQUET_CHROMIUM), which the pairing
# program accepts and the integration writes into Chromium's files.
#
# ELVORIN_CLE_CRX (a cache variable, or the environment variable of that
# name) names a PEM RSA key kept outside the repository, for an identifier
# that stays the same from one build to the next. Without it, the build
# makes its own key once, in cles/ of the build tree (readable by its owner
# only). No private key is in the repository, and none is ever printed.
set(ELVORIN_CLE_CRX "$ENV{ELVORIN_CLE_CRX}" CACHE FILEPATH "PEM RSA key that signs Chromium's extension package")
if(ELVORIN_CLE_CRX)
  set(ELVORIN_CLE_PAQUET_CHROMIUM "${ELVORIN_CLE_CRX}")
  if(NOT EXISTS "${ELVORIN_CLE_PAQUET_CHROMIUM}")
    message(FATAL_ERROR "ELVORIN_CLE_CRX: ${ELVORIN_CLE_PAQUET_CHROMIUM} does not exist")
  endif()
else()
  set(ELVORIN_CLE_PAQUET_CHROMIUM "${PROJECT_BINARY_DIR}/cles/paquet-chromium.pem")
endif()
find_program(ELVORIN_OPENSSL openssl REQUIRED)
if(NOT EXISTS "${ELVORIN_CLE_PAQUET_CHROMIUM}")
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/cles")
  file(CHMOD "${PROJECT_BINARY_DIR}/cles" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # The program writes a private key readable by its owner only.
  execute_process(COMMAND ${ELVORIN_OPENSSL} genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048
                          -out "${ELVORIN_CLE_PAQUET_CHROMIUM}"
                  RESULT_VARIABLE _crx_code OUTPUT_QUIET ERROR_QUIET)
  if(NOT _crx_code EQUAL 0)
    message(FATAL_ERROR "the signing key of Chromium's package cannot be made")
  endif()
  file(CHMOD "${ELVORIN_CLE_PAQUET_CHROMIUM}" PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
# The identifier: the public key's SHA-256, its first 32 hexadecimal digits
# written with the letters a to p.
set(_crx_publique "${PROJECT_BINARY_DIR}/cles/paquet-chromium.pub.der")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/cles")
execute_process(COMMAND ${ELVORIN_OPENSSL} pkey -in "${ELVORIN_CLE_PAQUET_CHROMIUM}" -pubout -outform DER
                        -out "${_crx_publique}"
                RESULT_VARIABLE _crx_code OUTPUT_QUIET ERROR_QUIET)
if(NOT _crx_code EQUAL 0)
  message(FATAL_ERROR "the signing key of Chromium's package does not read as a PEM key")
endif()
file(SHA256 "${_crx_publique}" _crx_empreinte)
string(SUBSTRING "${_crx_empreinte}" 0 32 _crx_empreinte)
set(ELVORIN_ID_PAQUET_CHROMIUM "")
foreach(_i RANGE 31)
  string(SUBSTRING "${_crx_empreinte}" ${_i} 1 _crx_chiffre)
  string(FIND "0123456789abcdef" "${_crx_chiffre}" _crx_rang)
  string(SUBSTRING "abcdefghijklmnop" ${_crx_rang} 1 _crx_lettre)
  string(APPEND ELVORIN_ID_PAQUET_CHROMIUM "${_crx_lettre}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ELVORIN_CLE_PAQUET_CHROMIUM}")
# The identifier for the sources: one generated header (rewritten only when
# it changes), included by the two sources that define the constants, so
# that a build's own key recompiles nothing else.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/genere/hostplugins/navigateur/IdentifiantPaquetChromium.h"
     CONTENT "#pragma once\n#define ELVORIN_ID_PAQUET_CHROMIUM \"@ELVORIN_ID_PAQUET_CHROMIUM@\"\n" @ONLY)
