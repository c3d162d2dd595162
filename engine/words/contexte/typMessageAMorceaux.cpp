/*
 * Packs a marked text and its segment pointers into one pool block, and later compares, copies,
 * measures or expands such blocks. Cree sizes and zeroes the block, then Construis fills it, the
 * prefix's part first. A block stores no segment count: it is found again by counting the markers
 * in the text, so text and pointers must stay in step. Texts are copied into the pool, while
 * segments stay shared pointers that must outlive the record.
 */
#include "engine/words/contexte/typMessageAMorceaux.h"

#include <cstring>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"

namespace {

int CompteMarques(const char* texte)
{
    int n = 0;
    if (texte != nullptr)
        for (const char* p = texte; *p != 0; ++p)
            if (*p == typMessageAMorceaux::kMarqueMorceau) ++n;
    return n;
}

int NombreDansListe(Liste* liste, int nbMorceaux)
{
    // The smaller of the count asked and the list's length: 5 asked of a list of 3 gives 3. A
    // negative count gives 0.
    if (liste == nullptr || nbMorceaux <= 0) return 0;
    return nbMorceaux < liste->Grandeur ? nbMorceaux : liste->Grandeur;
}

typMessageAMorceaux* AlloueBloc(Tas* tas, int nbMorceaux)
{
    // The text pointer and 8 bytes per segment: 3 segments take 32 bytes. Zeroing leaves a null
    // pointer in each place that is not filled later, which the expansion skips.
    const uint64_t taille = 8 + 8 * static_cast<uint64_t>(nbMorceaux > 0 ? nbMorceaux : 0);
    auto* bloc = static_cast<typMessageAMorceaux*>(tas->Alloue(taille));
    std::memset(bloc, 0, taille);
    return bloc;
}

}  // namespace

int typMessageAMorceaux::CompteMorceaux(const typMessageAMorceaux* message)
{
    return message != nullptr ? CompteMarques(message->monTexte) : 0;
}

bool typMessageAMorceaux::EstEgal(const typMessageAMorceaux* a, const typMessageAMorceaux* b)
{
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    const int n = CompteMorceaux(a);
    if (n != CompteMorceaux(b)) return false;
    // A null text and an empty one both count 0 markers but are not equal; this test also keeps
    // null away from strcmp.
    if ((a->monTexte == nullptr) != (b->monTexte == nullptr)) return false;
    if (a->monTexte != nullptr && std::strcmp(a->monTexte, b->monTexte) != 0) return false;
    for (int i = 0; i < n; ++i)
        if (a->DonneMorceaux()[i] != b->DonneMorceaux()[i]) return false;
    return true;
}

int typMessageAMorceaux::DonneTaille(const typMessageAMorceaux* message)
{
    // The same sum as below for a 4-byte text and no segment: 12.
    if (message == nullptr || message->monTexte == nullptr) return 4 + 16 - 8;
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4. A text of 5 bytes with
    // 2 markers gives (5 + 1 + 3) & ~3 = 8, then 8 + 16 + 8 = 32.
    const int texte = (static_cast<int>(std::strlen(message->monTexte)) + 1 + 3) & ~3;
    return texte + 16 + 8 * (CompteMorceaux(message) - 1);
}

void typMessageAMorceaux::CopieDans(typMessageAMorceaux* destination, const typMessageAMorceaux* source, int nbMorceaux,
                                    Tas* tas)
{
    if (destination == nullptr || source == nullptr || tas == nullptr) return;
    destination->monTexte =
        source->monTexte != nullptr ? tas->CopieChaine(source->monTexte, std::strlen(source->monTexte)) : nullptr;
    // Both blocks must have room for nbMorceaux pointers; no count is checked here.
    for (int i = 0; i < nbMorceaux; ++i) destination->DonneMorceaux()[i] = source->DonneMorceaux()[i];
}

typMessageAMorceaux* typMessageAMorceaux::Duplique(const typMessageAMorceaux* message, Tas* tas)
{
    if (message == nullptr || tas == nullptr) return nullptr;
    // The count comes from the markers, so segments beyond the last marker are not copied.
    const int n = CompteMorceaux(message);
    typMessageAMorceaux* copie = AlloueBloc(tas, n);
    CopieDans(copie, message, n, tas);
    return copie;
}

void typMessageAMorceaux::Construis(typMessageAMorceaux* destination, Liste* morceaux, const char* texte, Tas* tas,
                                    const typMessageAMorceaux* prefixe, int nbMorceauxPrefixe)
{
    if (destination == nullptr || tas == nullptr) return;
    const char* t = texte != nullptr ? texte : "";
    int n = 0;
    if (prefixe != nullptr) {
        const char* p = prefixe->monTexte != nullptr ? prefixe->monTexte : "";
        std::string joint(p);
        joint += "; ";
        joint += t;
        destination->monTexte = tas->CopieChaine(joint.data(), joint.size());
        // The prefix's markers come first in the joined text, so its segments must too. n then
        // goes on into the list's values.
        for (; n < nbMorceauxPrefixe; ++n) destination->DonneMorceaux()[n] = prefixe->DonneMorceaux()[n];
    } else {
        destination->monTexte = tas->CopieChaine(t, std::strlen(t));
    }
    if (morceaux != nullptr)
        for (Cellule* c = morceaux->Debut; c != nullptr; c = c->suivant)
            destination->DonneMorceaux()[n++] = static_cast<char*>(c->donnee);
}

typMessageAMorceaux* typMessageAMorceaux::Cree(Liste* morceaux, int nbMorceaux, const char* texte, Tas* tas,
                                               const typMessageAMorceaux* prefixe)
{
    if (tas == nullptr) return nullptr;
    const int nbPrefixe = CompteMorceaux(prefixe);
    const int nbListe = NombreDansListe(morceaux, nbMorceaux);
    // Room for every segment given and every marker of the joined text, so
    // that a marker never reads past the block.
    int nb = nbPrefixe + nbListe;
    // With 1 marker in the prefix, 3 in the text and a list of 1, nb is 2 but marques is 4: the
    // block gets 4 pointers and the last two stay null.
    const int marques = nbPrefixe + CompteMarques(texte);
    if (marques > nb) nb = marques;
    typMessageAMorceaux* message = AlloueBloc(tas, nb);
    // Only the first nbListe values of the list are taken.
    Liste prises(tas);
    // Construis takes a whole list, so the cut to nbListe is made here; passing the caller's list
    // could write past the block.
    if (morceaux != nullptr) {
        int i = 0;
        for (Cellule* c = morceaux->Debut; c != nullptr && i < nbListe; c = c->suivant, ++i)
            prises.AjouteFin(c->donnee);
    }
    Construis(message, &prises, texte, tas, prefixe, nbPrefixe);
    return message;
}

char* typMessageAMorceaux::DonneTexteComplet(const typMessageAMorceaux* message, Tas* tas)
{
    if (message == nullptr || tas == nullptr || message->monTexte == nullptr) return nullptr;
    std::string complet;
    complet.reserve(256);
    int i = 0;
    for (const char* p = message->monTexte; *p != 0; ++p) {
        if (*p != kMarqueMorceau) {
            complet.push_back(*p);
            continue;
        }
        // The index moves on even for a null segment, so that later markers keep their own
        // segments.
        const char* morceau = message->DonneMorceaux()[i++];
        if (morceau != nullptr) complet += morceau;
    }
    return tas->CopieChaine(complet.data(), complet.size());
}
