/*
 * A C program of the installed library, built from its installed header
 * through pkg-config: checks the UTF-8 file named and prints, for each
 * sentence, its start and number of detections, then for each detection
 * record its span in the text, its word, the numbers and messages of its
 * first proposal and that proposal's text:
 *   phrase TAB start TAB detections
 *   detection TAB start-end TAB word TAB numbers TAB messages TAB proposal
 * (offsets in characters of the file, "-" for no proposal). Frees
 * everything with the library's release functions. Exit 2 when the library
 * does not start, with its code and reason.
 */
#include <elvorin.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "TexteClient.h"

static char* LisFichier(const char* chemin, size_t* n)
{
    FILE* f = fopen(chemin, "rb");
    if (f == NULL) return NULL;
    char* r = NULL;
    *n = 0;
    char tampon[4096];
    size_t lu;
    while ((lu = fread(tampon, 1, sizeof tampon, f)) > 0) {
        r = (char*)realloc(r, *n + lu + 1);
        memcpy(r + *n, tampon, lu);
        *n += lu;
    }
    fclose(f);
    if (r != NULL) r[*n] = 0;
    return r;
}

/* The numbers and messages of a proposal's explanations (the one that
 * says the original may be correct, code 0, left out), in UTF-8. */
static void EcrisExplications(const PropositionLib* p)
{
    char numeros[256] = "";
    char messages[4096] = "";
    const char* precedent = NULL;
    for (int i = 0; i < p->nbExplications; ++i) {
        const ExplicationLib* e = p->explications[i];
        if (e->code == 0 || e->libelle == NULL) continue;
        char numero[16];
        snprintf(numero, sizeof numero, "%s%d", numeros[0] != 0 ? "," : "", e->code < 0 ? -e->code : e->code);
        strncat(numeros, numero, sizeof numeros - strlen(numeros) - 1);
        if (precedent != NULL && strcmp(precedent, e->libelle) == 0) continue;
        if (strlen(messages) + 3 * strlen(e->libelle) + 4 >= sizeof messages) break;
        if (precedent != NULL) strcat(messages, " + ");
        AjouteUTF8(messages, e->libelle, strlen(e->libelle), 1);
        precedent = e->libelle;
    }
    printf("%s\t%s", numeros, messages);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage : %s FICHIER\n", argv[0]);
        return 2;
    }
    size_t n = 0;
    char* utf8 = LisFichier(argv[1], &n);
    char* texte = utf8 != NULL ? VersWindows(utf8, n) : NULL;
    free(utf8);
    if (texte == NULL) {
        fprintf(stderr, "%s : illisible\n", argv[1]);
        return 2;
    }
    OptionsLib options;
    memset(&options, 0, sizeof options);
    options.limiteErreurs = -1;
    options.reserve12 = 3;
    StatsLib stats;
    memset(&stats, 0, sizeof stats);
    PhraseLib** phrases = NULL;
    int nombre = 0;
    const int code = ADecoupeEtCorrige(texte, &phrases, &nombre, &options, NULL, &stats);
    if (code != ELVORIN_OK) {
        fprintf(stderr, "code %d : %s\n", code, ARaisonEchec() != NULL ? ARaisonEchec() : "?");
        free(texte);
        return 2;
    }
    for (int i = 0; i < nombre; ++i) {
        const PhraseLib* phrase = phrases[i];
        printf("phrase\t%lld\t%d\n", (long long)phrase->debut, phrase->nbDetections);
        for (int k = 0; k < phrase->nbEnregistrementsDetections; ++k) {
            const DetectionLib* d = phrase->detections[k];
            const long long debut = phrase->debut + d->jeton;
            const long long fin = phrase->debut + d->fin;
            char mot[1024] = "";
            if (fin > debut && fin - debut < 300) AjouteUTF8(mot, texte + debut, (size_t)(fin - debut), 0);
            printf("detection\t%lld-%lld\t%s\t", debut, fin, mot);
            if (d->nbPropositions > 0) {
                const PropositionLib* p = d->propositions[0];
                EcrisExplications(p);
                char proposition[1024] = "-";
                if (p->texte != NULL && strlen(p->texte) < 300) {
                    proposition[0] = 0;
                    AjouteUTF8(proposition, p->texte, strlen(p->texte), 0);
                }
                printf("\t%s\n", proposition);
            } else {
                printf("\t\t-\n");
            }
        }
    }
    ALibereStats(&stats);
    ALiberePhrases(phrases, nombre);
    ATermine();
    free(texte);
    return 0;
}
