// The answers of a document that is gone, shared by the background (an
// editor whose frame cannot be reached) and the content script (no editor
// open): dead, no position, nothing to correct, an empty text. Null for
// the requests that expect no answer.
'use strict';

var ReponsesElvorin = (function() {
    // The opening's failure when the frame has no editor to open (no
    // selection, no focused editing host, no visible field).
    const kSansEditeur = 0x8000ffff | 0;

    function Entier(valeur)
    {
        return {fonction: 'EnregistreReponseEntier_c', arguments: [valeur | 0]};
    }

    function Chaine(valeur)
    {
        return {fonction: 'EnregistreReponseChaine_c', arguments: [valeur]};
    }

    function Morte(code)
    {
        switch (code) {
            case '_d54': return {fonction: 'ReponseSynchronisePositions_c', arguments: ['', '', 0, 0, 0]};
            case '_d5F': return Entier(1);
            case '_d5B': return Entier(-1);
            case '_d5D': return Entier(0);
            case 'donneBloc':
            case 'DonneBloc':
            case 'DonneTexteSelectionnay':
            case 'DonneTexteDuCourriel': return Chaine('');
            case 'DonneRetourDeCharriot': return Chaine('\r\n');
            case 'PermetsRetourDeCharriot': return Entier(0);
            default: return null;
        }
    }

    return {Entier, Chaine, Morte, kSansEditeur};
})();
