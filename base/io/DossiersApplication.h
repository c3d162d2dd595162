#pragma once
// Where the system finds its own files: the installed data files (the .psi
// files), named resources of the main bundle, and the per-user support folder
// "Quorel", created on first use.
//
// On this platform a bundle is a folder whose resources folder is its
// "Contents/Resources" folder when it has one, else the folder itself. The
// main bundle is the installed data folder (plat::DossierDonneesInstallees:
// a setting, $ELVORIN_DATA, then the install prefix). The user's
// application-support folder is the user's data folder ($XDG_DATA_HOME,
// by default ~/.local/share).

#include "base/text/UniChemin.h"
#include "platform/sys/URLFichier.h"

// The resources folder of the bundle that holds the data files, computed on
// first use (by any thread) and kept for the life of the process.
plat::URLFichier DonneBundleDesDonnees();

// The search behind DonneBundleDesDonnees, from a given main bundle: the
// bundle when its resources hold a .psi file, else the bundle three folder
// levels up, at most three times (a helper placed inside the application
// bundle finds the application's data). When none holds data files, the
// resources folder of the last bundle reached; the null URL when the main
// bundle does not exist.
plat::URLFichier TrouveBundleDesDonnees(const plat::URLFichier& bundlePrincipal);

// The POSIX path of the resource named "Grammaire" of the main bundle; empty
// when it has none.
UniChemin DonneCheminGrammaire();

// The POSIX path of the resource nom.type in the subfolder (empty: none) of
// the main bundle's resources; empty when it is missing. A name or subfolder
// that would leave the resources folder ("..", or a "/" in the name) finds
// nothing.
UniChemin DonneCheminRessource(const UniChaine& nom, const UniChaine& type, const UniChaine& sousDossier);

// Finds or creates the support folder "Quorel" in the user's
// application-support folder (the parents are not created). Answers 0 when
// the folder exists afterwards, with its URL in *url; 1 otherwise. When
// something that is not a folder is in the way, answers 1 and gives no URL.
int CreeDossierSupport(plat::URLFichier* url);

// The support folder, computed once per process (by any thread); the user is
// warned (once) when it cannot be found or created, and the answer is then
// the null URL.
plat::URLFichier CreeDossierSupportUtilisateur();

// The cached result of CreeDossierSupportUtilisateur: what the personal
// dictionary and the user dictionary ask for.
plat::URLFichier DonneDossierSupportUtilisateur();
