#pragma once
// A corrector window over a controller without text, for the window's own
// tests: the controller owns the window, the text is set through the
// window's operations, and the temporary attributes are read back by key
// in UTF-16 positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "platform/ui/StockageTexte.h"

namespace fenetre_essai {

struct Attribut {
    std::int32_t debut;
    std::int32_t fin;
    std::string valeur;
    bool operator==(const Attribut&) const = default;
};

class FenetreCorrecteur : public ::testing::Test {
protected:
    void SetUp() override
    {
        fen = new FenCorrecteur(&ctrl);
        cocoa = fen->DonneControleurCocoa();
    }

    void Texte(const std::string& utf8, int code = 0)
    {
        fen->AjouteTexte(UniChaine(utf8.c_str(), UniChaine::kCodageUTF8), code);
    }
    std::string TexteUtf8() const { return cocoa->textView()->Stockage().Texte(); }

    // The attributes of a key, in UTF-16 positions (ASCII and Latin texts:
    // the byte offsets counted back in characters).
    std::vector<Attribut> Attributs(const char* cle) const
    {
        std::vector<Attribut> v;
        const std::string& t = cocoa->textView()->Stockage().Texte();
        auto unites = [&t](long octets) {
            std::int32_t n = 0;
            for (long i = 0; i < octets && i < static_cast<long>(t.size()); ++i)
                if ((static_cast<unsigned char>(t[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) ++n;
            return n;
        };
        for (const plat::ui::AttributTemporaire& a : cocoa->textView()->Stockage().AttributsTemporaires())
            if (a.cle == cle) v.push_back(Attribut{unites(a.debut), unites(a.debut + a.longueur), a.valeur});
        return v;
    }
    std::size_t NbAttributs() const { return cocoa->textView()->Stockage().AttributsTemporaires().size(); }

    // Owns the window.
    CtrlCorrecteur ctrl;
    FenCorrecteur* fen = nullptr;
    FenCorrecteurCocoa* cocoa = nullptr;
};

}  // namespace fenetre_essai
