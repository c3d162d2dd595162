/*
 * Builds one article about the consulted word's history and follows the links clicked in it.
 * ChangeMot copies the record, counts the entries and requires a computation; CalculeResultats
 * then creates a generator, has it write the article into monArticle and keeps it for
 * DonneGenerateur. TraiteLien decodes a link to another word and hands that word to the
 * application.
 */
#include "dictionaries/window/CtrlHistorique.h"

#include <cstring>
#include <string_view>

#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "dictionaries/window/EtatHistorique.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// The number a link's digits write; -1 for an empty or non-digit text or one
// too large.
std::int32_t Nombre(std::u16string_view texte)
{
    // Nine digits at most, so the largest value, 999999999, fits in 32 signed bits and the loop
    // cannot overflow.
    if (texte.empty() || texte.size() > 9) return -1;
    std::int32_t n = 0;
    for (const char16_t c : texte) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

}  // namespace

CtrlHistorique::CtrlHistorique(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages) {}

CtrlHistorique::~CtrlHistorique() = default;

UniChaine CtrlHistorique::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucun historique" : "Historique");
}

TexoDefs::eTypeDictionnaire CtrlHistorique::DonneTypeDictionnaire()
{
    return TexoDefs::kHistorique;
}

const UniChaine& CtrlHistorique::DonneTexteArticle()
{
    return monArticle;
}

void CtrlHistorique::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monNbResultats = 0;
    if (resultat != nullptr) {
        monMotResultat = *resultat;
        monGenerateur.reset();
        if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
        // Counted on a copy: the consulted record stays as given.
        Fiche copie = monMotResultat;
        monNbResultats = static_cast<std::int32_t>(monInterfaceHistorique.DonneNbHistorique(copie));
    } else {
        monMotResultat.EffaceMotResultat();
    }
    // Required without a record too, so that CalculeResultats empties the article of the previous
    // word and asks for a redisplay.
    monCalculRequis = true;
}

bool CtrlHistorique::CalculeResultats()
{
    if (!monCalculRequis) return false;
    monGenerateur.reset();
    monArticle = UniChaine();
    if (monMotResultat.EstRempli()) {
        std::unique_ptr<XMLGenerateurHistorique> generateur(
            monInterfaceHistorique.CreeGenerateurHistorique(monMotResultat));
        if (generateur != nullptr) {
            // The variant has to be set before GenereArticle for this article to be written with
            // it.
            generateur->MetsVarianteFeuille(maVarianteXSL);
            monArticle = generateur->GenereArticle();
            monGenerateur = std::move(generateur);
        }
    }
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

// The slide-show variant shows the word alone.
UniChaine CtrlHistorique::DonneTexteResultat(UniChaine mot, bool gras)
{
    // DonneMotMontre leaves -1 for a given word, which reads "Historique de X"; for the consulted
    // word it sets the work's count, and 0 reads "Aucun historique pour X".
    std::int32_t nb = -1;
    const UniChaine montre = DonneMotMontre(mot, gras, nb);
    const bool diaporama = maVarianteXSL == U8(kVarianteDiaporama);
    UniChaine texte;
    if (!diaporama) texte = DonneTitreResultats(nb);
    if (!montre.EstVide()) {
        if (!diaporama) texte += U8(nb != 0 ? " de " : " pour ");
        texte += montre;
    }
    return texte;
}

bool CtrlHistorique::TraiteLien(const UniChaine& lien)
{
    if (lien == U8(kLienBidon)) return true;
    const std::u16string_view l = lien.Vue();
    constexpr std::u16string_view kPrefixe = u"voirmot_";
    if (l.substr(0, kPrefixe.size()) != kPrefixe) return CtrlDictionnaires::TraiteLien(lien);
    // "<kind>_<number>_<word>"; without a "_" the kind is "reste" and the
    // rest the number.
    const std::u16string_view reste = l.substr(kPrefixe.size());
    std::u16string_view sorte = u"reste", numero = reste, mot;
    // "voirmot_def_123_chat" leaves "def_123_chat": the first "_" ends the kind "def", the next
    // one the number "123", and "chat" is the word. Any later "_" stays in the word.
    if (const std::size_t a = reste.find(u'_'); a != std::u16string_view::npos) {
        sorte = reste.substr(0, a);
        numero = reste.substr(a + 1);
        if (const std::size_t b = numero.find(u'_'); b != std::u16string_view::npos) {
            mot = numero.substr(b + 1);
            numero = numero.substr(0, b);
        }
    }
    const std::int32_t noMot = Nombre(numero);
    // A link naming no word at all is not followed.
    if (noMot < 0 || (mot.empty() && noMot == 0)) return false;
    const UniChaine texte(reinterpret_cast<const UniChar*>(mot.data()), static_cast<int>(mot.size()));
    // A link without a word is resolved by its number alone; with a word, the number 0 is accepted
    // because the text names it.
    std::unique_ptr<Fiche> fiche(mot.empty() ? monInterfaceHistorique.CreeMotResultat(noMot, 0, nullptr, 0)
                                             : monInterfaceHistorique.CreeMotResultatDuTexte(noMot, texte));
    UniChaine motOuvert = texte;
    if (motOuvert.EstVide() && fiche != nullptr) {
        // The array's size bounds the length, in case the text fills it without a terminator.
        const std::size_t n = strnlen(fiche->mot, sizeof fiche->mot);
        motOuvert = UniChaine(fiche->mot, UniChaine::kCodageMacRoman, static_cast<int>(n));
    }
    // Any kind other than "def", "reste" included, opens the history.
    const TexoDefs::eTypeDictionnaire type = sorte == u"def" ? TexoDefs::kDefinitions : TexoDefs::kHistorique;
    // The record is lent for the call and freed when fiche goes out of scope; the link counts as
    // followed even when there is no application instance.
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        appli->OuvreDictionnaires(type, motOuvert, nullptr, fiche.get(), -1, 0);
    monCalculRequis = false;
    return true;
}

EtatAbstrait* CtrlHistorique::CreeEtat()
{
    auto* etat = new EtatHistorique;
    RemplisEtat(*etat);
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}
