# Checks that no source or header includes a folder above its own layer,
# that only the toolkit back ends' folders include <gtk/...>, <gdk/...>,
# <gsk/...> and <webkit/...>, and that only they and the programs' folders
# (app/shell/programme, hostplugins/navigateur/programme) include the back
# ends' own headers.
# The order of the layers is read from docs/architecture.md (the block
# opened by "```couches"): one layer per line, lowest first; the folders of
# one line share a layer. A folder belongs to the first layer that names it
# or one of its parents; a source folder that no layer names is an error
# too, so that every new folder takes its place in the order.
#   cmake -DRACINE=<repository> -P cmake/VerifieCouches.cmake
if(NOT RACINE)
  message(FATAL_ERROR "RACINE (the repository folder) is required")
endif()

file(STRINGS ${RACINE}/docs/architecture.md lignes ENCODING UTF-8)
set(dansBloc OFF)
set(rang 0)
set(dossiers "")
foreach(ligne IN LISTS lignes)
  if(ligne STREQUAL "```couches")
    set(dansBloc ON)
  elseif(dansBloc AND ligne MATCHES "^```")
    break()
  elseif(dansBloc)
    string(REGEX REPLACE "[ \t]+" ";" noms "${ligne}")
    foreach(nom IN LISTS noms)
      if(nom)
        list(APPEND dossiers ${nom})
        set(RANG_${nom} ${rang})
      endif()
    endforeach()
    math(EXPR rang "${rang} + 1")
  endif()
endforeach()
if(NOT dossiers)
  message(FATAL_ERROR "docs/architecture.md has no ```couches block")
endif()

# The layer of a path (a file or an included path), or -1 outside every layer.
function(rang_de chemin sortie)
  set(meilleur "")
  set(longueur 0)
  foreach(d IN LISTS dossiers)
    string(LENGTH "${d}" n)
    string(SUBSTRING "${chemin}" 0 ${n} debut)
    if(debut STREQUAL d AND n GREATER longueur)
      string(SUBSTRING "${chemin}/" ${n} 1 suivant)
      if(suivant STREQUAL "/")
        set(meilleur ${d})
        set(longueur ${n})
      endif()
    endif()
  endforeach()
  if(meilleur)
    set(${sortie} ${RANG_${meilleur}} PARENT_SCOPE)
  else()
    set(${sortie} -1 PARENT_SCOPE)
  endif()
endfunction()

set(racines platform base settings engine app controls connectors dictionaries guides plugins agent hostplugins
    integration tools)
set(fautes "")
foreach(r IN LISTS racines)
  if(NOT EXISTS ${RACINE}/${r})
    continue()
  endif()
  file(GLOB_RECURSE fichiers RELATIVE ${RACINE} ${RACINE}/${r}/*.h ${RACINE}/${r}/*.hpp ${RACINE}/${r}/*.cpp)
  foreach(f IN LISTS fichiers)
    rang_de("${f}" rf)
    if(rf EQUAL -1)
      list(APPEND fautes "${f}: its folder has no place in the layers of docs/architecture.md")
      continue()
    endif()
    # The toolkit's headers belong to the back ends' own folders.
    file(STRINGS ${RACINE}/${f} boiteAOutils REGEX "^[ \t]*#[ \t]*include[ \t]+<(gtk|gdk|gsk|webkit)/")
    foreach(inc IN LISTS boiteAOutils)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+(<[^>]+>).*" "\\1" cible "${inc}")
      if(cible MATCHES "^<(gtk|gdk|gsk)/" AND NOT f MATCHES "^platform/(ui/gtk|web/webkit)/")
        list(APPEND fautes "${f} includes ${cible} outside platform/ui/gtk")
      elseif(cible MATCHES "^<webkit/" AND NOT f MATCHES "^platform/web/webkit/")
        list(APPEND fautes "${f} includes ${cible} outside platform/web/webkit")
      endif()
    endforeach()
    file(STRINGS ${RACINE}/${f} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(inc IN LISTS inclusions)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" cible "${inc}")
      # The back ends are the programs' alone: the files of a programme/
      # folder (the application's, elvorin-pair's), which start them.
      if(cible MATCHES "^platform/(ui/gtk|web/webkit)/" AND NOT f MATCHES "^platform/(ui/gtk|web/webkit)/"
         AND NOT f MATCHES "(^|/)programme/[^/]+$")
        list(APPEND fautes "${f} includes ${cible}: only the program's main uses the toolkit back end")
      endif()
      rang_de("${cible}" ri)
      if(ri GREATER rf)
        list(APPEND fautes "${f} includes ${cible}, a layer above its own")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n" texte)
  message(FATAL_ERROR "Includes that go up a layer:\n${texte}")
endif()
message(STATUS "Every include stays in its layer or goes down")
