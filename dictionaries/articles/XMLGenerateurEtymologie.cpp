/*
 * Turns the etymology records of an entry into XML, and reads back the word links that this XML
 * contains. Both entry points empty the shared text buffer, then have EcrisEtymologies append to
 * it; one adds the document frame, the other returns the bare elements. Control goes from an
 * etymology to its groups of etymons, then to each etymon with its language, word, sense and
 * inflection, and every step appends in output order. The static link readers at the end rely on
 * the link layout that EcrisMotEtymologique builds, so the two must change together.
 */
#include "dictionaries/articles/XMLGenerateurEtymologie.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

using diacro::MotSimple;

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Bits tested in the flags of a word, alongside those MotSimple names itself. The 0x10 tested on a
// language in EcrisEtymons belongs to another flags field and is unrelated to kEtranger.
constexpr std::uint16_t kLieQuandMeme = 0x0008;
constexpr std::uint16_t kEtranger = 0x0010;
constexpr std::uint16_t kInfluence = 0x0040;
constexpr std::uint16_t kDecomposition = 0x0200;
constexpr std::uint16_t kAbreviation = 0x0400;
constexpr std::uint16_t kFormeFlechie = 0x0800;
constexpr std::u16string_view kPrefixeVoirMot = u"voirmot_";
constexpr std::size_t kLongueurPrefixe = kPrefixeVoirMot.size();

UniChaine Depuis(std::u16string_view v)
{
    return UniChaine(v.data(), static_cast<int>(v.size()));
}

// True as well for a group without etymons, since no etymon contradicts it.
bool TousInfluences(const diacro::Parrain& p)
{
    for (unsigned long i = 0; i < p.etymons.DonneTaille(); ++i)
        if ((p.etymons[i].valeur.drapeaux & kInfluence) == 0) return false;
    return true;
}

// The parameter is a copy, so cleaning it in place leaves the caller's text as it was.
UniChaine Nettoye(UniChaine texte)
{
    texte.NettoieBlancs();
    return texte;
}

// Turns "<x>" into "(x)", so that angle brackets in the data are not read as tags.
UniChaine SansChevrons(const UniChaine& texte)
{
    return texte.Remplace(UniChar(u'<'), UniChar(u'(')).Remplace(UniChar(u'>'), UniChar(u')'));
}

}  // namespace

XMLGenerateurEtymologie::XMLGenerateurEtymologie(const UniChaine& vedette, const UniChaine& categorie,
                                                 const UniChaine& categorieAbregee,
                                                 const std::vector<diacro::Etymologie>& etymologies)
    : XMLGenerateurOuvrage(vedette, categorie, categorieAbregee), mesEtymologies(etymologies)
{}

UniChaine XMLGenerateurEtymologie::GenereArticle()
{
    monTexte.Vide();
    maPosition = 2;
    DebuteDocument();
    DebuteOuvrage(A("etymologie"), static_cast<int>(mesEtymologies.size()));
    EcrisEtymologies();
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}

// Same content as GenereArticle without document or work frame, for insertion into another text.
// It empties the same buffer, so it must not be called while an article is being built.
UniChaine XMLGenerateurEtymologie::DonneEtymologies()
{
    monTexte.Vide();
    maPosition = 2;
    EcrisEtymologies();
    return monTexte;
}

void XMLGenerateurEtymologie::EcrisEtymologies()
{
    for (std::size_t i = 0; i < mesEtymologies.size(); ++i) {
        const diacro::Etymologie& e = mesEtymologies[i];
        // The number, starting at 1, is written only when there are at least two etymologies to
        // tell apart.
        monTexte += mesEtymologies.size() < 2
                        ? A("<etymologie>")
                        : UniChaine(UniChaine::kCodageUTF8, "<etymologie nb=\"%d\">", static_cast<int>(i + 1));
        // This branch closes the element itself, because the continue skips the closing tag at the
        // end of the loop.
        if (diacro::EstParrainSansTexte(e)) {
            monTexte += A("<est_origine_inconnue/>\n</etymologie>\n");
            continue;
        }
        const bool tousIncertains = diacro::EstToutIncertain(e);
        const bool parties = e.decoupure.DonneTaille() > 0;
        const bool analysable = false;  // the records carry no such mark
        if (parties && !analysable) {
            // The interval test comes first, so a division that satisfies both tests is typed
            // "contraction". One that satisfies neither gets no type.
            monTexte += diacro::EstDecoupureAIntervalles(e) ? A("<info type=\"contraction\">")
                        : diacro::EstDecoupureDeMots(e)     ? A("<info type=\"composition\">")
                                                            : A("<info>");
            for (unsigned long k = 0; k < e.decoupure.DonneTaille(); ++k) EcrisMotEtymologique(e.decoupure[k]);
            monTexte += A("</info>\n");
        }
        // When this holds, the main groups and the marks before them are left out, but the linked
        // groups below are still written.
        const bool incertaineSeule = diacro::EstEtymonIncertainSansTexte(e);
        if (!incertaineSeule) {
            if (tousIncertains) monTexte += A("<etymons_incertains/>\n");
            if ((e.drapeauxMot & 0x01) != 0) monTexte += A("<fond_primitif/>\n");
            EcrisEtymons(e.parrains, "", tousIncertains, parties && !analysable);
        }
        // The linked groups start in lower case when the parts or the main groups came before
        // them, and in upper case when they open the etymology.
        const bool minuscule = parties || !incertaineSeule;
        EcrisEtymons(e.parrainsLies, "lie_a", tousIncertains, minuscule);
        monTexte += A("</etymologie>\n");
    }
}

// Writes one "etymon" element per group. `minuscule` tells whether the next uncertainty mark falls
// mid-sentence; it turns true after the first etymon written and stays so for the following
// groups.
void XMLGenerateurEtymologie::EcrisEtymons(const Parrains& groupes, const char* typeParent, bool tousIncertains,
                                           bool minuscule)
{
    const UniChaine ouvreParent = UniChaine(UniChaine::kCodageUTF8, "<parain type=\"%s\">", typeParent);
    for (unsigned long g = 0; g < groupes.DonneTaille(); ++g) {
        const diacro::Parrain& p = groupes[g];
        const auto nbE = p.etymons.DonneTaille();
        const auto nbL = p.langues.DonneTaille();
        const auto nbS = p.sens.DonneTaille();
        monTexte += A("<etymon>");
        if (TousInfluences(p)) monTexte += A("<etymons_influences/>\n");
        // Only the last etymon is checked for the decomposition flag. The explanation then uses
        // the last language and last sense, and writes the language itself, which is why the loop
        // below does not write it again.
        const bool decomposition = nbE > 0 && (p.etymons[nbE - 1].valeur.drapeaux & kDecomposition) != 0;
        if (decomposition) {
            const diacro::Langue langue = nbL > 0 ? p.langues[nbL - 1].valeur : diacro::Langue();
            const diacro::Sens sens = nbS > 0 ? p.sens[nbS - 1].valeur : diacro::Sens();
            EcrisExplicationDecomposition(p.etymons[nbE - 1].valeur, langue, sens);
        }
        // With any other separator, the group gets no etymon beyond the marks and explanation
        // above.
        if (p.separateur == diacro::Sep_OU || p.separateur == diacro::Sep_ET) {
            if (p.EstFaitDAffixes()) monTexte += A("<etymons_affixes/>\n");
            // j and k are one-based positions in the languages and senses, 0 meaning none. A
            // single language or sense is shared by all etymons, so its index starts at 1 and
            // stays there; several advance with the etymons, and the loop stops when they run out.
            // With 3 etymons, 1 language and 3 senses, j stays 1 while k goes 1, 2, 3. Without any
            // sense, the loop ends at the first etymon.
            unsigned long j = nbL == 1 ? 1 : 0;
            unsigned long k = nbS == 1 ? 1 : 0;
            for (unsigned long n = 0; n < nbE; ++n) {
                if (nbS != 1) {
                    if (k >= nbS) break;
                    ++k;
                }
                if (nbL > 1) {
                    if (j >= nbL) break;
                    ++j;
                }
                const MotSimple& mot = p.etymons[n].valeur;
                const bool incertain = p.etymons[n].certitude == diacro::Cert_Incertain;
                const diacro::Langue langue = j > 0 && j <= nbL ? p.langues[j - 1].valeur : diacro::Langue();
                const diacro::Sens sens = k > 0 && k <= nbS ? p.sens[k - 1].valeur : diacro::Sens();
                // An uncertain etymon with neither word nor sense has nothing to show, so it is
                // replaced by the unknown-origin mark.
                const bool inconnue = mot.texte.EstVide() && sens.textes[0].EstVide() && incertain;
                // With several languages, each one goes inside its own "parain" element, so the
                // element opens first. With one, the language is written once, before the first
                // element, which therefore opens later.
                if (nbL > 1 || inconnue) monTexte += ouvreParent;
                if (inconnue) {
                    monTexte += A("<est_origine_inconnue/>\n");
                } else {
                    // When the whole etymology is uncertain, EcrisEtymologies has already said so
                    // once, and repeating it per etymon would be redundant.
                    if (incertain && !tousIncertains)
                        monTexte += A(minuscule ? "<incertain min=\"\"/>\n" : "<incertain maj=\"\"/>\n");
                    if (nbL != 0 && (n == 0 || nbL > 1) && !decomposition) EcrisLangue(langue);
                    if (nbL <= 1) monTexte += ouvreParent;
                    EcrisMotEtymologique(mot);
                    const bool dernier = n + 1 == nbE;
                    // A shared sense waits for the last etymon, while separate senses follow each
                    // their own. The sense is dropped if it merely repeats the word, unless a
                    // language without flag 0x10 is present.
                    if ((dernier || nbS > 1) &&
                        ((nbL != 0 && (langue.drapeaux & 0x10) == 0) || mot.texte.Compare(sens.textes[0]) != 0)) {
                        monTexte += A("<sens>") + Nettoye(Echappe(sens.textes[0], false)) + A("</sens>\n");
                        if (!sens.textes[2].EstVide())
                            monTexte += A("<signification_sens>") + Nettoye(Echappe(sens.textes[2], false)) +
                                        A("</signification_sens>\n");
                    }
                    EcrisFlexionEtrangere(mot, sens);
                }
                monTexte += A("</parain>\n");
                // Three etymons joined by "or" give a comma after the first (2 left), "ou" after
                // the second (1 left) and nothing after the last.
                const unsigned long restent = nbE - n - 1;
                if (restent >= 2)
                    monTexte += A("<virgule/>\n");
                else if (restent == 1)
                    monTexte += A(p.separateur == diacro::Sep_ET ? "<et/>\n" : "<ou/>\n");
                minuscule = true;
            }
        }
        monTexte += A("</etymon>\n");
    }
}

void XMLGenerateurEtymologie::EcrisMotEtymologique(const MotSimple& mot)
{
    const UniChaine categorie = Echappe(mot.etiquetteCategorie, false);
    const UniChaine introMaj = mot.articleCategorie;
    const UniChaine introMin = mot.articleCategorie.Minusculise();
    UniChaine affiche = (mot.drapeaux & kFormeFlechie) != 0 ? mot.texteFlexion2 : mot.texte;
    // Spans are put in parentheses, taken from the base text even if the inflected form was chosen
    // above. For "abcdef" with spans 1-3 and 4-5, the result is "a(bc)d(e)f".
    if ((mot.drapeaux & MotSimple::kIntervalles) != 0) {
        affiche.Vide();
        int precedent = 0;
        const int longueur = mot.texte.Longueur();
        for (unsigned long s = 0; s < mot.intervalles.DonneTaille(); ++s) {
            // Spans out of order or past the form are cut to it.
            const int debut = std::min<int>(std::max<int>(mot.intervalles[s].debut, precedent), longueur);
            const int fin = std::min<int>(std::max<int>(mot.intervalles[s].fin, debut), longueur);
            affiche += mot.texte.SousChaine(precedent, debut - precedent);
            affiche += A("(") + mot.texte.SousChaine(debut, fin - debut) + A(")");
            precedent = fin;
        }
        affiche += mot.texte.SousChaine(precedent);
    }
    const bool vedette = mot.texte.Compare(maVedette) == 0;
    // Affixes and foreign words get no link unless kLieQuandMeme forces one.
    const bool lie = (mot.drapeaux & kLieQuandMeme) != 0 ||
                     (mot.drapeaux & (MotSimple::kSuffixe | MotSimple::kPrefixe | kEtranger)) == 0;
    UniChaine ouverture;
    if (lie) {
        const UniChaine cible = mot.texteGroupe.EstVide() ? mot.texte : mot.texteGroupe;
        const UniChaine type = A(mot.EstAffixe() ? "def" : "reste");
        // Gives for instance "texodico:voirmot_reste_12_" followed by the percent-escaped target.
        // The readers below expect the link to begin at "voirmot_", without the scheme.
        UniChaine lien = A("texodico:voirmot_") + type + UniChaine(UniChaine::kCodageUTF8, "_%d_", mot.noMot) +
                         cible.DonneChaineEchappayPourcent(UniChaine(), UniChaine());
        if (vedette)
            ouverture.Format(A("<mot id=\"%s\" type=\"%s\" categorie=\"%s\" intro_categorie_min=\"%s\" "
                               "intro_categorie_maj=\"%s\">"),
                             &lien, &type, &categorie, &introMin, &introMaj);
        else
            ouverture.Format(A("<mot id=\"%s\" type=\"%s\">"), &lien, &type);
    } else if (vedette) {
        ouverture.Format(A("<mot categorie=\"%s\" intro_categorie_min=\"%s\" intro_categorie_maj=\"%s\">"), &categorie,
                         &introMin, &introMaj);
    } else {
        ouverture = A("<mot>");
    }
    monTexte += ouverture;
    monTexte += Nettoye(Echappe(affiche, true));
    if ((mot.drapeaux & kAbreviation) != 0)
        monTexte += A("<explication_etymon_etranger type=\"abreviation\">") + SansChevrons(mot.texteComplement) +
                    A("</explication_etymon_etranger>\n");
    monTexte += A("</mot>\n");
}

void XMLGenerateurEtymologie::EcrisLangue(const diacro::Langue& langue)
{
    const UniChaine lien = DonneLienGuide(langue.indexGuide, langue.nom);
    monTexte += UniChaine().Format(A("<langue id_article=\"%s\">"), &lien);
    if ((langue.drapeaux & 0x01) != 0) monTexte += A("<categorie_origine/>\n");
    if ((langue.drapeaux & 0x08) != 0) monTexte += A("<affixe/>\n");
    if ((langue.drapeaux & 0x04) != 0) monTexte += A("<abreviation/>\n");
    // The same language is written in three forms, each with its own introductions because these
    // are computed from the form's name. Capitalised variants let the display start a sentence
    // with them.
    const std::pair<const char*, const UniChaine*> noms[] = {
        {"long", &langue.nom}, {"abregay", &langue.secondNom}, {"simple", &langue.nomGroupe}};
    for (const auto& [element, nom] : noms) {
        const UniChaine courte = diacro::DonnePrepositionLangue(langue, *nom);
        const UniChaine longue = diacro::DonneEmpruntLangue(langue, *nom);
        const UniChaine courteMaj = courte.DonneChaineMajusculiseePremiereLettre();
        const UniChaine longueMaj = longue.DonneChaineMajusculiseePremiereLettre();
        // Format receives the addresses of its strings, so each argument needs a named variable
        // that lives through the call.
        const UniChaine nomElement = A(element);
        monTexte += UniChaine().Format(
            A("<%s intro_courte=\"%s\" intro_courte_maj=\"%s\" intro_longue=\"%s\" intro_longue_maj=\"%s\">"),
            &nomElement, &courte, &courteMaj, &longue, &longueMaj);
        monTexte += Echappe(*nom, false);
        monTexte += A("</") + nomElement + A(">\n");
    }
    monTexte += A("</langue>\n");
}

void XMLGenerateurEtymologie::EcrisExplicationDecomposition(const MotSimple& mot, const diacro::Langue& langue,
                                                            const diacro::Sens& sens)
{
    monTexte += A("<explication_etymon_etranger type=\"decomposition\">");
    EcrisLangue(langue);
    monTexte += A("<chaine_non_decomposee>") + mot.texte + A("</chaine_non_decomposee>\n");
    monTexte += A("<chaine_etrangere>") + Echappe(SansChevrons(mot.texteComplement), true) + A("</chaine_etrangere>\n");
    monTexte += A("<traduction>") + Echappe(sens.textes[3], true) + A("</traduction>\n");
    monTexte += A("</explication_etymon_etranger>\n");
}

// Writes nothing unless the word carries the inflection flag. The translation is added only if it
// is present and differs from the inflected form.
void XMLGenerateurEtymologie::EcrisFlexionEtrangere(const MotSimple& mot, const diacro::Sens& sens)
{
    if ((mot.drapeaux & MotSimple::kFlexions) == 0) return;
    monTexte += A("<flexion_etrangere>");
    if (mot.texteFlexion1.Compare(A("génitif")) == 0)
        monTexte += A("<affiche_forme_canonique_et_flexion_etrangere/>\n");
    monTexte += A("<intro_type_flexion>") + mot.articleFlexion + A("</intro_type_flexion>\n");
    monTexte += A("<type_flexion>") + mot.texteFlexion1 + A("</type_flexion>\n");
    monTexte += A("<valeur_flexion>") + Echappe(mot.texteFlexion2, true) + A("</valeur_flexion>\n");
    if (!sens.textes[1].EstVide() && sens.textes[1].Compare(mot.texteFlexion2) != 0)
        monTexte += A("<traduction>") + Echappe(sens.textes[1], true) + A("</traduction>\n");
    monTexte += A("</flexion_etrangere>\n");
}

// Checks only the prefix; a shorter link simply compares unequal. The three readers below do not
// check it, so this test should come first.
int XMLGenerateurEtymologie::DonneTypeLienVoirMot(const UniChaine& lien)
{
    return lien.Vue().substr(0, kLongueurPrefixe) == kPrefixeVoirMot ? kLienVoirMot : 0;
}

// In "voirmot_reste_12_mot" the prefix takes 8 characters and the next "_" is at 13, so reading
// starts at "12_mot". Without that "_", reading starts right after the prefix.
int XMLGenerateurEtymologie::DonneNoMotVoirMot(const UniChaine& lien)
{
    const std::u16string_view t = lien.Vue();
    if (t.size() <= kLongueurPrefixe) return 0;
    const std::size_t s = t.find(u'_', kLongueurPrefixe);
    return DonneNombreLien(t.substr(s == std::u16string_view::npos ? kLongueurPrefixe : s + 1));
}

UniChaine XMLGenerateurEtymologie::DonneTypeVoirMot(const UniChaine& lien)
{
    const std::u16string_view t = lien.Vue();
    const std::size_t s = t.size() > kLongueurPrefixe ? t.find(u'_', kLongueurPrefixe) : std::u16string_view::npos;
    if (s == std::u16string_view::npos) return A("reste");
    return Depuis(t.substr(kLongueurPrefixe, s - kLongueurPrefixe));
}

// Only the first two "_" after the prefix separate fields, so a word containing "_" comes back
// whole. It is still percent-escaped, as in the link.
UniChaine XMLGenerateurEtymologie::DonneMotVoirMot(const UniChaine& lien)
{
    const std::u16string_view t = lien.Vue();
    if (t.size() <= kLongueurPrefixe) return UniChaine();
    const std::size_t s1 = t.find(u'_', kLongueurPrefixe);
    const std::size_t s2 = s1 == std::u16string_view::npos ? s1 : t.find(u'_', s1 + 1);
    return s2 == std::u16string_view::npos ? UniChaine() : Depuis(t.substr(s2 + 1));
}

// The fixed link must match exactly, whereas word links are recognised by prefix and get a code of
// their own here, not kLienVoirMot.
int XMLGenerateurEtymologie::DonneTypeLienHistorique(const UniChaine& lien)
{
    if (lien.Vue() == u"bidon_historique") return 81;
    return DonneTypeLienVoirMot(lien) == kLienVoirMot ? 80 : 0;
}
