#pragma once
// File locations as POSIX paths held in a UniChaine, built from file URLs and
// cut into folder, name and extension.

#include <string>

#include "base/text/UniChaine.h"
#include "platform/sys/URLFichier.h"

class UniChemin : public UniChaine {
public:
    UniChemin() = default;
    UniChemin(const UniChaine& chemin) : UniChaine(chemin) {}  // NOLINT: a path is a text
    // A path given in UTF-8.
    explicit UniChemin(const char* cheminUTF8) : UniChaine(cheminUTF8, kCodageUTF8) {}
    // The POSIX path of the absolute form of the URL (empty for the null URL).
    explicit UniChemin(const plat::URLFichier& url);
    // The POSIX path of the folder URL with the name appended as one more
    // component (a trailing separator of the folder is not doubled).
    UniChemin(const plat::URLFichier& dossier, const UniChaine& nom);

    UniChemin(const UniChemin&) = default;
    UniChemin(UniChemin&&) noexcept = default;
    UniChemin& operator=(const UniChemin& autre)
    {
        UniChaine::operator=(autre);
        return *this;
    }
    UniChemin& operator=(const UniChaine& autre)
    {
        UniChaine::operator=(autre);
        return *this;
    }

    // The part before the last "/"; empty when the path has none.
    static UniChemin DonneCheminDossier(const UniChaine& chemin);
    // nom + "." + extension.
    static UniChemin AvecExtension(const UniChaine& nom, const UniChaine& extension);
    // The part before the last "." of the whole path; the whole text when there
    // is none.
    static UniChemin SansExtension(const UniChaine& chemin);
    // The part after the last "."; empty when there is none.
    static UniChaine DonneExtension(const UniChaine& chemin);

    // The path in UTF-8, as the system's file calls take it.
    std::string DonneUTF8() const;
    // The file URL of the path (the null URL for an empty path).
    plat::URLFichier DonneURL() const;
};

// Separator of folders in a path: "/".
extern const UniChemin kSeparateurChemin;
// Separator of the extension in a name: ".".
extern const UniChemin kSeparateurExtension;

// Appends "/" to the string unless it is empty or already ends with "/",
// then appends the text; returns the string.
UniChaine& AjouteAvecSeparateur(UniChaine& chaine, const UniChaine& texte);
