#include "agent/VerificationsCourriel.h"

#include <string>
#include <vector>

#include "app/framework/bibliotheque/elvorin.h"
#include "platform/sys/Journal.h"

namespace verifications_courriel {

namespace {

// The C string of the text in Windows Latin 1, owned.
std::vector<char> EnLatin1(const UniChaine& texte)
{
    const char* c = texte.PreteCString(UniChaine::kCodageWindowsLatin1);
    const std::string s = c != nullptr ? c : "";
    return std::vector<char>(s.c_str(), s.c_str() + s.size() + 1);
}

}  // namespace

bool TailleAcceptee(const UniChaine& texte, const char* verification)
{
    // A UTF-16 unit is at most three bytes of UTF-8: only a long text is
    // measured.
    if (static_cast<std::size_t>(texte.Longueur()) * 3 <= kTailleMaxTexte) return true;
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    const std::size_t taille = utf8 != nullptr ? std::char_traits<char>::length(utf8) : 0;
    if (taille <= kTailleMaxTexte) return true;
    plat::JournalF("elvorin-agent", "%s : texte de %zu octets non vérifié (plus de %zu)", verification, taille,
                   kTailleMaxTexte);
    return false;
}

Resultat Analyse(const UniChaine& texte, std::int16_t limite, std::uint8_t mentionSeule, bool espaces)
{
    Resultat resultat;
    std::vector<char> c = EnLatin1(texte);
    if (espaces) texte.ConvertisEspacesPourAnalyseur(c.data());
    OptionsLib options{};
    options.limiteErreurs = limite;
    options.reserve12 = 3;
    options.mentionSeule = mentionSeule;
    StatsLib stats{};
    PhraseLib** phrases = nullptr;
    int nombre = 0;
    if (ADecoupeEtCorrige(c.data(), &phrases, &nombre, &options, nullptr, &stats) != ELVORIN_OK) {
        // A failed check leaves what it made to be released.
        if (phrases != nullptr) ALiberePhrases(phrases, nombre);
        ALibereStats(&stats);
        return resultat;
    }
    for (int i = 0; i < nombre; ++i) {
        if (phrases[i] == nullptr) continue;
        if (phrases[i]->nbDetections > 0) resultat.intervention = true;
        ASupprimePhrase(phrases[i]);
    }
    ALiberePhrases(phrases, 0);
    resultat.mentionTrouvee = stats.mentionTrouvee != 0;
    if (stats.mention != nullptr) resultat.mention = UniChaine(stats.mention, UniChaine::kCodageWindowsLatin1);
    ALibereStats(&stats);
    return resultat;
}

bool ContientLangueTraitee(const UniChaine& texte)
{
    if (!TailleAcceptee(texte, "contientLangueTraitee:")) return false;
    std::vector<char> c = EnLatin1(texte);
    return AContientLangueTraitee(c.data());
}

}  // namespace verifications_courriel
