#pragma once
// The builder of a syntactic function's description: a text in which each
// long fragment (6 characters or more, static texts never copied) stands as
// byte 8, with the fragments listed apart in the order of those bytes. Short
// fragments are cheaper inline.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/words/contexte/typContexteDirect.h"

class Tas;

class typContexteFonction : public typContexteDirect {
public:
    // The longest text appended inline.
    static constexpr int kLongueurMaxEnLigne = 5;

    typContexteFonction();
    ~typContexteFonction() override;

    // Appends a text of at most 5 characters unchanged; a longer one becomes
    // byte 8 and its pointer is listed (the text must outlive the
    // description). Null appends nothing.
    typContexteFonction& AjouteTexte(const char* texte);
    typContexteFonction& DesigneMot(const void* reference);
    typContexteFonction& EcrisMotDesigne(uint8_t code);

    const Liste& DonneTextesLongs() const { return mesTextesLongs; }

    // A new array of texts in the pool: element 0 the text (after the prefix
    // array's text and "; " when a prefix is given), then the prefix's long
    // texts (as many as its text holds bytes 8), then this builder's, in
    // order; a null entry ends the array. Null without a pool.
    char** DonneTextes(Tas* tas, char* const* prefixe);

private:
    Liste mesTextesLongs;
};
