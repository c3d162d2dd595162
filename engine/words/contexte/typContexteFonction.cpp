/*
 * Builds a description as one text plus a side list of its long fragments, and hands both over as
 * a null-ended array. Appending a long fragment puts one marker byte in the buffer and one pointer
 * in the list, so the nth marker stands for the nth pointer. DonneTextes depends on that order
 * when it joins a prefix array and places the prefix's fragments before this builder's.
 */
#include "engine/words/contexte/typContexteFonction.h"

#include <cstring>

#include "base/containers/Cellule.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/CodesMessage.h"

namespace {

int CompteTextesLongs(const char* texte)
{
    int n = 0;
    if (texte != nullptr)
        for (const char* p = texte; *p != 0; ++p)
            if (*p == kCarTexteLong) ++n;
    return n;
}

}  // namespace

typContexteFonction::typContexteFonction() = default;

typContexteFonction::~typContexteFonction()
{
    mesTextesLongs.Vide();
}

typContexteFonction& typContexteFonction::AjouteTexte(const char* texte)
{
    if (texte == nullptr) return *this;
    const size_t n = std::strlen(texte);
    if (n <= static_cast<size_t>(kLongueurMaxEnLigne)) {
        AjouteOctets(texte, static_cast<long>(n));
    } else {
        monTampon.Mets(static_cast<unsigned char>(kCarTexteLong));
        mesTextesLongs.AjouteFin(const_cast<char*>(texte));
    }
    return *this;
}

typContexteFonction& typContexteFonction::DesigneMot(const void* reference)
{
    // Redeclared to return the derived type: in a chain, a following AjouteTexte would otherwise
    // resolve to the base's version.
    typContexteDirect::DesigneMot(reference);
    return *this;
}

typContexteFonction& typContexteFonction::EcrisMotDesigne(uint8_t code)
{
    typContexteDirect::EcrisMotDesigne(code);
    return *this;
}

char** typContexteFonction::DonneTextes(Tas* tas, char* const* prefixe)
{
    if (tas == nullptr) return nullptr;
    const char* texte = DonneTexte();
    const size_t longueur = static_cast<size_t>(DonneLongueur());
    const char* textePrefixe = prefixe != nullptr && prefixe[0] != nullptr ? prefixe[0] : nullptr;
    const int nbPrefixe = CompteTextesLongs(textePrefixe);
    const int nbPropres = mesTextesLongs.Grandeur;
    // One entry for the text, one per long fragment and one for the closing null: 2 fragments from
    // the prefix and 3 here give 7 entries.
    const size_t nb = 1 + static_cast<size_t>(nbPrefixe) + static_cast<size_t>(nbPropres) + 1;
    auto** tableau = static_cast<char**>(tas->Alloue(nb * sizeof(char*)));
    size_t i = 0;
    if (textePrefixe != nullptr) {
        const size_t n = std::strlen(textePrefixe);
        char* joint = static_cast<char*>(tas->Alloue(n + 2 + longueur + 1));
        std::memcpy(joint, textePrefixe, n);
        std::memcpy(joint + n, "; ", 2);
        std::memcpy(joint + n + 2, texte, longueur);
        joint[n + 2 + longueur] = 0;
        tableau[i++] = joint;
        // prefixe[0] is the text, so its fragments start at index 1; the array must hold as many
        // as that text has markers.
        for (int k = 1; k <= nbPrefixe; ++k) tableau[i++] = prefixe[k];
    } else {
        tableau[i++] = tas->CopieChaine(texte, longueur);
    }
    for (Cellule* c = mesTextesLongs.Debut; c != nullptr; c = c->suivant) tableau[i++] = static_cast<char*>(c->donnee);
    tableau[i] = nullptr;
    return tableau;
}
