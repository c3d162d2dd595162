/*
 * Builds the XML text of a word's history: its etymologies, its remark paragraphs, then its
 * spellings and dated quotations by period. GenereArticle drives the work: it clears the text
 * buffer, takes the etymology blocks from a second generator and asks ConstruisPeriodes for the
 * periods. That one list goes to EcrisEvolution and then to EcrisCitations, so both blocks show
 * the same periods and spellings, written by EcrisForme. The writers append to the shared
 * monTexte, so the order of calls is the order of the document. ConstruisPeriodes writes no text
 * and can be called alone.
 */
#include "dictionaries/articles/XMLGenerateurHistorique.h"

#include <algorithm>

#include "base/constants/VocabulaireArticles.h"
#include "dictionaries/articles/XMLGenerateurEtymologie.h"

namespace {

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

UniChaine Romain(int n)
{
    UniChaine r = XMLGenerateurOuvrage::DonneNombreRomain(n);
    r.Minusculise();
    return r;
}

// Compares the text alone: spellings that differ only in index, deduite or incertaine count as the
// same one. ConstruisPeriodes relies on this to keep each text once per period.
bool Contient(const std::vector<FormePeriode>& formes, const UniChaine& texte)
{
    return std::any_of(formes.begin(), formes.end(), [&](const FormePeriode& f) { return f.forme.texte == texte; });
}

}  // namespace

XMLGenerateurHistorique::XMLGenerateurHistorique(const UniChaine& vedette, const UniChaine& categorie,
                                                 const UniChaine& categorieAbregee,
                                                 const DicoHistorique::Historique& historique,
                                                 const std::vector<diacro::Etymologie>& etymologies,
                                                 const std::vector<UniChaine>& paragraphes)
    : XMLGenerateurOuvrage(vedette, categorie, categorieAbregee),
      monHistorique(historique),
      mesEtymologies(etymologies),
      mesParagraphes(paragraphes)
{
    // Counted once, here, and handed to DebuteOuvrage by GenereArticle; a later change to the
    // public lists does not alter it. Two etymologies and centuries of 3 and 1 quotations give 2 +
    // 3 + 1 = 6. Quotations without text count too, though EcrisCitations leaves them out.
    monNbElements = static_cast<int>(mesEtymologies.size());
    for (unsigned long i = 0; i < monHistorique.siecles.DonneTaille(); ++i)
        monNbElements += static_cast<int>(monHistorique.siecles[i].attestations.DonneTaille());
}

XMLGenerateurHistorique::~XMLGenerateurHistorique() = default;

std::vector<PeriodeHistorique> XMLGenerateurHistorique::ConstruisPeriodes() const
{
    std::vector<PeriodeHistorique> periodes;
    for (unsigned long s = 0; s < monHistorique.siecles.DonneTaille(); ++s) {
        const DicoHistorique::Siecle& siecle = monHistorique.siecles[s];
        PeriodeHistorique p;
        p.monDebut = siecle.numero;
        DicoHistorique::Siecle entree;
        entree.numero = siecle.numero;
        for (unsigned long c = 0; c < siecle.attestations.DonneTaille(); ++c) {
            const DicoHistorique::Attestation& citation = siecle.attestations[c];
            entree.attestations.AjouteFin(citation);
            for (unsigned long f = 0; f < citation.formes.DonneTaille(); ++f) {
                FormePeriode g{citation.formes[f], UniChaine()};
                // The first text of the quotation can be tied to a normalised spelling only when
                // the quotation has a single spelling. With two or more, graphieAttestee stays
                // empty and EcrisForme writes the empty mark instead.
                if (g.forme.deduite && citation.formes.DonneTaille() == 1) {
                    const bdx::ListeT<UniChaine> textes = DicoHistorique::DonneFormesCitation(citation);
                    if (textes.DonneTaille() > 0) g.graphieAttestee = textes[0];
                }
                // An attested spelling takes the place of an equal one and moves to the end, while
                // a normalised one gives way. Normalised "roi", attested "rei", then attested
                // "roi" leave rei, roi, both attested; a further normalised "roi" is skipped. Each
                // text therefore stands once in mesFormes, which the comparison with the previous
                // period needs.
                if (g.forme.deduite && Contient(p.mesFormes, g.forme.texte)) continue;
                p.mesFormes.erase(std::remove_if(p.mesFormes.begin(), p.mesFormes.end(),
                                                 [&](const FormePeriode& x) { return x.forme.texte == g.forme.texte; }),
                                  p.mesFormes.end());
                p.mesFormes.push_back(std::move(g));
            }
        }
        p.mesSiecles.push_back(std::move(entree));
        // Points into periodes, so it must not be used after the push_back below, which may move
        // the storage; the continue there leaves before any such use.
        PeriodeHistorique* derniere = periodes.empty() ? nullptr : &periodes.back();
        // Equal sizes plus inclusion one way prove the same set, since neither list holds a text
        // twice; order does not matter. If 12 has roi, rei and 13 has rei, roi, 13 is merged; a 14
        // with roi alone starts a new period.
        const bool memes = derniere != nullptr && derniere->mesFormes.size() == p.mesFormes.size() &&
                           std::all_of(derniere->mesFormes.begin(), derniere->mesFormes.end(),
                                       [&](const FormePeriode& f) { return Contient(p.mesFormes, f.forme.texte); });
        if (!memes) {
            periodes.push_back(std::move(p));
            continue;
        }
        // Centuries are compared as they follow each other in the record, whatever their numbers:
        // 12 and 14 with equal spellings and no 13 between them give one period from 12 to 14.
        derniere->maFin = siecle.numero;
        // The period keeps the spellings of its first century with their indexes, so the merged
        // quotations are made to point to those. If roi has index 0 in the period and 5 in this
        // century, the quotation's form is set to 0.
        for (DicoHistorique::Siecle& e : p.mesSiecles)
            for (unsigned long c = 0; c < e.attestations.DonneTaille(); ++c)
                for (unsigned long f = 0; f < e.attestations[c].formes.DonneTaille(); ++f) {
                    DicoHistorique::Forme& forme = e.attestations[c].formes[f];
                    const auto it = std::find_if(derniere->mesFormes.begin(), derniere->mesFormes.end(),
                                                 [&](const FormePeriode& x) { return x.forme.texte == forme.texte; });
                    forme.index = it != derniere->mesFormes.end() ? it->forme.index : -1;
                }
        // One attested use in a merged century is enough to make the period's spelling attested.
        // EcrisForme then no longer writes graphieAttestee, even if the field is filled.
        for (FormePeriode& f : derniere->mesFormes)
            for (const FormePeriode& g : p.mesFormes)
                if (g.forme.texte == f.forme.texte && !g.forme.deduite) f.forme.deduite = false;
        for (DicoHistorique::Siecle& e : p.mesSiecles) derniere->mesSiecles.push_back(std::move(e));
    }
    return periodes;
}

void XMLGenerateurHistorique::EcrisForme(const FormePeriode& f)
{
    using namespace XMLVocHistorique;
    UniChaine piece;
    monTexte += piece.Format(kOuvreForme, static_cast<int>(f.forme.index));
    if (f.forme.incertaine) monTexte += kFormeIncertaine;
    if (f.forme.deduite) {
        if (f.graphieAttestee.EstVide()) {
            monTexte += kFormeDeduiteVide;
        } else {
            monTexte += kFormeDeduite.ouvrante;
            monTexte += f.graphieAttestee;
            monTexte += kFormeDeduite.fermante;
        }
    }
    monTexte += Echappe(f.forme.texte, false);
    monTexte += kFermeForme;
}

void XMLGenerateurHistorique::EcrisEvolution(const std::vector<PeriodeHistorique>& periodes)
{
    using namespace XMLVocHistorique;
    monTexte += kEvolution.ouvrante;
    for (const PeriodeHistorique& p : periodes) {
        const UniChaine debut = Romain(p.monDebut);
        // ConstruisPeriodes sets maFin only on a merge, so 0 stands for a single century and the
        // end is written empty. A period from 12 to 13 gets "-", one from 12 to 15 gets "...", and
        // a 12 alone also gets "...", since 0 is not 12 + 1.
        const UniChaine fin = p.maFin != 0 ? Romain(p.maFin) : UniChaine();
        const UniChaine sep = A(p.maFin == p.monDebut + 1 ? "-" : "...");
        UniChaine piece;
        monTexte += piece.Format(kOuvrePeriode, &debut, &fin, &sep);
        for (const FormePeriode& f : p.mesFormes) EcrisForme(f);
        monTexte += kFermePeriode;
    }
    monTexte += kEvolution.fermante;
}

void XMLGenerateurHistorique::EcrisCitations(const std::vector<PeriodeHistorique>& periodes)
{
    using namespace XMLVocHistorique;
    monTexte += kCitations.ouvrante;
    for (const PeriodeHistorique& p : periodes) {
        monTexte += kFormes.ouvrante;
        for (const FormePeriode& f : p.mesFormes) EcrisForme(f);
        monTexte += kSiecles.ouvrante;
        for (const DicoHistorique::Siecle& s : p.mesSiecles) {
            // A century is opened only if at least one of its quotations has text; otherwise its
            // element would be empty. The period's spellings are written in either case.
            bool avecPhrase = false;
            for (unsigned long c = 0; c < s.attestations.DonneTaille(); ++c)
                avecPhrase = avecPhrase || !s.attestations[c].citation.EstVide();
            if (!avecPhrase) continue;
            UniChaine piece;
            const UniChaine numero = Romain(s.numero);
            monTexte += piece.Format(kOuvreSiecle, &numero);
            for (unsigned long c = 0; c < s.attestations.DonneTaille(); ++c) {
                const DicoHistorique::Attestation& a = s.attestations[c];
                if (a.citation.EstVide()) continue;
                monTexte += kCitation.ouvrante;
                monTexte += kPhrase.ouvrante;
                monTexte += DicoHistorique::DonneTexteCitation(a, kOuvreVedette, kFermeVedette);
                monTexte += kPhrase.fermante;
                // The fixed values for an unknown author or a collective work are treated like an
                // empty field, so they never show as a name.
                if (!a.auteur.EstVide() && !(a.auteur == kAuteurInconnu) && !(a.auteur == kOeuvreCollective)) {
                    monTexte += kAuteur.ouvrante;
                    monTexte += Echappe(a.auteur, false);
                    monTexte += kAuteur.fermante;
                }
                if (!a.titreSource.EstVide() && !(a.titreSource == kOeuvreInconnue) &&
                    !(a.titreSource == kOeuvreCollective)) {
                    monTexte += kOeuvre.ouvrante;
                    monTexte += Echappe(a.titreSource, false);
                    monTexte += kOeuvre.fermante;
                }
                // Only the first link is written, however many the quotation has.
                if (a.liens.DonneTaille() > 0) {
                    const UniChaine lien = a.liens[0].DonneChaineEchappayPourcent(UniChaine(), A("&"));
                    monTexte += piece.Format(kUrl, &lien);
                }
                monTexte += kCitation.fermante;
            }
            monTexte += kFermeSiecle;
        }
        monTexte += kSiecles.fermante;
        monTexte += kFormes.fermante;
    }
    monTexte += kCitations.fermante;
}

UniChaine XMLGenerateurHistorique::GenereArticle()
{
    using namespace XMLVocHistorique;
    // Without these resets a second call would append its document to the first one.
    monTexte.Vide();
    monNbSurlignages = 0;
    maPosition = 2;
    DebuteDocument();
    DebuteOuvrage(A("historique"), monNbElements);
    monTexte += kHistorique.ouvrante;
    XMLGenerateurEtymologie etymologie(maVedette, maCategorie, maCategorieAbregee, mesEtymologies);
    monTexte += etymologie.DonneEtymologies();
    if (!mesParagraphes.empty()) {
        monTexte += kRemarqueEtymologique.ouvrante;
        // Paragraphs are appended without Echappe, so they must already be valid XML content.
        for (const UniChaine& p : mesParagraphes) {
            monTexte += kParagraphe.ouvrante;
            monTexte += p;
            monTexte += kParagraphe.fermante;
        }
        monTexte += kRemarqueEtymologique.fermante;
    }
    const std::vector<PeriodeHistorique> periodes = ConstruisPeriodes();
    // A record without centuries gets neither block. A century without quotations still makes a
    // period, with no spellings.
    if (!periodes.empty()) {
        EcrisEvolution(periodes);
        EcrisCitations(periodes);
    }
    monTexte += kHistorique.fermante;
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}
