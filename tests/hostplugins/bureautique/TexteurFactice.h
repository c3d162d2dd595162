#pragma once
// A texteur of the office suite's servers in memory, for the servers' tests
// and their fuzzing harness.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <com/sun/star/uno/RuntimeException.hpp>

#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"

namespace essai {

// A texteur of the tests: a text in memory whose box ends are given, its
// received buffers kept. With `enPanne` every operation throws; with a
// `script`, each operation in turn takes the script's next byte: 0 answers
// normally, 1 throws an error of the suite's kind, 2 another exception, 3
// answers extreme values (the 32-bit bounds, no buffer).
class TexteurFactice : public InterfaceTexteurOpenOffice2 {
public:
    TexteurFactice() : InterfaceTexteurOpenOffice2(9) {}
    std::vector<std::uint8_t> script;
    std::size_t pas = 0;
    bool extreme = false;

    std::u16string texte = u"abcdefghij";
    std::vector<std::int32_t> finsBoites;  // answered in turn; then -1
    std::vector<std::u16string> recus;
    bool recuNul = false;
    bool enPanne = false;

    void Panne()
    {
        extreme = false;
        if (enPanne) throw std::runtime_error("panne");
        if (script.empty()) return;
        switch (script[pas++ % script.size()] % 4) {
            case 1: throw com::sun::star::uno::RuntimeException("panne");
            case 2: throw 3;
            case 3: extreme = true; break;
            default: break;
        }
    }
    std::int32_t Borne() const { return (pas % 2) != 0 ? INT32_MAX : INT32_MIN; }
    std::int32_t CorrigeDansTexteur(std::int32_t, std::int32_t, std::int32_t, const UniChar* t, std::int32_t) override
    {
        Panne();
        Garde(t);
        return 0;
    }
    bool DocEstMort() override
    {
        Panne();
        return false;
    }
    UniChar* DonneBloc(std::int32_t de, std::int32_t a) override
    {
        Panne();
        if (extreme) return nullptr;
        const std::size_t n = texte.size();
        const std::size_t d = std::min<std::size_t>(static_cast<std::size_t>(std::max(de, 0)), n);
        const std::size_t f = std::min<std::size_t>(static_cast<std::size_t>(std::max(a, 0)), n);
        auto* b = new UniChar[f > d ? f - d + 1 : 1]();
        for (std::size_t i = d; i < f; ++i) b[i - d] = texte[i];
        return b;
    }
    void LibereTampon(UniChar* tampon) override { delete[] tampon; }
    void ReinitialiseTexteur(std::int32_t) override { Panne(); }
    bool PeutCorriger(std::int32_t, std::int32_t, const UniChar* t) override
    {
        Panne();
        Garde(t);
        return true;
    }
    void RompsLienTexteur() override { Panne(); }
    void SelectionneIntervalle(std::int32_t, std::int32_t) override { Panne(); }
    std::int32_t TailleBlocDeTexte() override
    {
        Panne();
        if (extreme) return Borne();
        return kTailleBlocTexte;
    }
    std::int32_t DonnePosFinBoite(std::int32_t) override
    {
        Panne();
        if (extreme) return Borne();
        if (finsBoites.empty()) return -1;
        const std::int32_t f = finsBoites.front();
        finsBoites.erase(finsBoites.begin());
        return f;
    }
    void InitPourCorrecteur() override { Panne(); }
    void InitPourOutils() override { Panne(); }
    bool PermetsRetourDeCharriot() override
    {
        Panne();
        return false;
    }
    void RemplaceMot(const UniChar* t) override
    {
        Panne();
        Garde(t);
    }
    void RetourneAuTexteur() override { Panne(); }
    void SelectionneApresRemplace(std::int32_t) override { Panne(); }
    bool SynchronisePositions() override
    {
        Panne();
        return false;
    }
    std::int32_t DonneIdDocument() override
    {
        Panne();
        if (extreme) return Borne();
        return IdDocument();
    }
    UniChar* DonneTitreDoc(std::int32_t& longueur) override
    {
        Panne();
        if (extreme) {
            longueur = 0;
            return nullptr;
        }
        longueur = 5;
        auto* b = new UniChar[6]{u'T', u'i', u't', u'r', u'e', 0};
        return b;
    }

private:
    void Garde(const UniChar* t)
    {
        if (t == nullptr) {
            recuNul = true;
            return;
        }
        recus.emplace_back(reinterpret_cast<const char16_t*>(t));
    }
};

}  // namespace essai
