#pragma once
// The summary of the readings of one token position that the selection
// rules' searches of that position consult before they walk its readings:
// the lexemes, bare categories and written forms (by key) of all of them,
// retained or set aside. A search whose test needs one of these that no
// reading has finds nothing without walking the list (DeclencheursLectures.h).
//
// A summary serves the searches of its position made on its thread while it
// is in scope (the checks of a position create one), and only them. It is
// taken at the first search, and taken anew when the position's list has
// changed since (a reading filed, its ends moved): setting readings aside,
// bringing them back, weights and marks leave the lexemes, categories and
// forms of the list as they are. A position holding a reading of a class
// that redefines the word's tests (test doubles), or more lexemes than it
// keeps, passes every test.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/predicates/mots/DeclencheursLectures.h"
#include "engine/words/TableLexiesConnues.h"

class Analex;

class ApercuLectures {
public:
    // The summary of `position` in `analex`, current on this thread until
    // it goes out of scope (the one it hides comes back then).
    ApercuLectures(const Analex& analex, int32_t position);
    ~ApercuLectures();
    ApercuLectures(const ApercuLectures&) = delete;
    ApercuLectures& operator=(const ApercuLectures&) = delete;

    bool PourPosition(const Analex& analex, int32_t position) const
    {
        return &analex == &monAnalex && position == maPosition;
    }

    // Whether a reading of the position may pass a test of that trigger:
    // true when the trigger is free or the summary cannot tell.
    // (The summary taken and the lexemes looked for are apart: the tests
    // of a summary already taken call nothing else.)
    bool PeutPasser(const Declencheur& declencheur)
    {
        // A position without a list when the summary began tells nothing.
        if (declencheur.libre || maListe == nullptr) return true;
        if (!EstAJour()) return PeutPasserApresEtablissement(declencheur);
        return PeutPasserEtabli(declencheur);
    }

    // Whether a reading of the position may pass a test of one of the
    // triggers put together: false only when each of them is refused
    // (PeutPasser of each false), the summary taken as the first of them
    // would take it.
    bool PeutPasserUnDe(const DeclencheursReunis& reunis)
    {
        if (reunis.libre || maListe == nullptr) return true;
        if (!EstAJour()) return PeutPasserUnDeApresEtablissement(reunis);
        return PeutPasserUnDeEtabli(reunis);
    }

    // The summary in scope on this thread (each thread analyses its own
    // sentences), null when none.
    static ApercuLectures* Courant() { return tCourant; }

private:
    void Etablit();
    // Whether the summary cannot tell, or holds one of those forms or
    // categories: the forms and the four category words met at once, one
    // test.
    bool OpaqueOuFormeOuCategorie(uint64_t formes, const uint64_t (&categories)[4]) const
    {
        const uint64_t communs = (formes & mesFormes) | (categories[0] & mesCategories[0]) |
                                 (categories[1] & mesCategories[1]) | (categories[2] & mesCategories[2]) |
                                 (categories[3] & mesCategories[3]);
        return estOpaque || communs != 0;
    }
    // PeutPasser once the summary is current.
    bool PeutPasserEtabli(const Declencheur& declencheur) const
    {
        if (OpaqueOuFormeOuCategorie(declencheur.formes, declencheur.categories)) return true;
        return declencheur.nbLexies != 0 && UneLexieParmiHorsLigne(declencheur);
    }
    bool PeutPasserUnDeEtabli(const DeclencheursReunis& reunis) const
    {
        if (OpaqueOuFormeOuCategorie(reunis.formes, reunis.categories)) return true;
        return reunis.aLexies && UneLexieReunieHorsLigne(reunis);
    }
    [[gnu::noinline]] bool PeutPasserUnDeApresEtablissement(const DeclencheursReunis& reunis);
    [[gnu::noinline]] bool UneLexieReunieHorsLigne(const DeclencheursReunis& reunis) const;
    // The summary taken anew, then PeutPasserEtabli.
    [[gnu::noinline]] bool PeutPasserApresEtablissement(const Declencheur& declencheur);
    [[gnu::noinline]] bool UneLexieParmiHorsLigne(const Declencheur& declencheur) const;
    bool EstAJour() const
    {
        return estEtabli && (maListe == nullptr ||
                             (maListe->Debut == monDebut && maListe->Fin == maFin && maListe->Grandeur == maGrandeur));
    }
    // The bit of a lexeme number in the filter of the lexemes held.
    static unsigned BitLexie(int32_t numero) { return (static_cast<uint32_t>(numero) * 0x9E3779B1u) >> 26; }
    bool UneLexieParmi(const Declencheur& declencheur) const
    {
        return UneLexieDe(declencheur.lexies, NbLexiesLues(declencheur));
    }
    // Whether a reading holds one of the n known lexemes at `lexies`.
    bool UneLexieDe(const uint16_t* lexies, int n) const
    {
        const int32_t* connues = DonneTableLexiesConnues();
        // Without the table the word's own test decides.
        if (connues == nullptr) return true;
        const uint64_t filtre = mesLexiesFiltre;
        for (int j = 0; j < n; ++j) {
            const uint16_t code = lexies[j];
            if (code >= kNbLexiesConnues) continue;
            const int32_t numero = connues[code];
            if ((filtre >> BitLexie(numero) & 1) != 0 && TientLexie(numero)) return true;
        }
        return false;
    }
    bool TientLexie(int32_t numero) const;

    static constexpr int kNbLexies = 16;

    static inline constinit thread_local ApercuLectures* tCourant = nullptr;

    const Analex& monAnalex;
    const int32_t maPosition;
    ApercuLectures* monPrecedent;
    bool estEtabli = false;
    // The position's list (the analyser keeps a token's list for the
    // sentence once it has made it) and its ends and size as the summary
    // saw them.
    const Liste* maListe;
    const Cellule* monDebut = nullptr;
    const Cellule* maFin = nullptr;
    int32_t maGrandeur = 0;
    // Nothing can be told: every test may pass.
    bool estOpaque = false;
    int monNbLexies = 0;
    int32_t mesLexies[kNbLexies] = {};
    uint64_t mesLexiesFiltre = 0;
    uint64_t mesCategories[4] = {};
    uint64_t mesFormes = 0;
};

// Whether a reading starting at `position` may pass a test of one of the
// triggers put together (PositionPeutPasser of each: false only when each
// is false).
inline bool PositionPeutPasserUnDe(const Analex& analex, int32_t position, const DeclencheursReunis& reunis)
{
    ApercuLectures* apercu = ApercuLectures::Courant();
    return apercu == nullptr || !apercu->PourPosition(analex, position) || apercu->PeutPasserUnDe(reunis);
}

// Whether a reading starting at `position` may pass a test of that trigger,
// as the summary of the position current on this thread tells (true without
// one, or with one of another position).
inline bool PositionPeutPasser(const Analex& analex, int32_t position, const Declencheur& declencheur)
{
    ApercuLectures* apercu = ApercuLectures::Courant();
    return apercu == nullptr || !apercu->PourPosition(analex, position) || apercu->PeutPasser(declencheur);
}
