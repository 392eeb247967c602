<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Chart</name>
    <message>
        <source>Hatched bars: under range, at or below %1 dB</source>
        <translation>Barre tratteggiate: sotto scala, a %1 dB o meno</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Salva con nome...</translation>
    </message>
    <message>
        <source>Save As... </source>
        <translation>Salva con nome... </translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save Selected &amp;Reports As...</source>
        <translation>Salva i report selezionati co&amp;me...</translation>
    </message>
    <message>
        <source>Save only the reports selected in the report list</source>
        <translation>Salva solo i report selezionati nell&apos;elenco dei report</translation>
    </message>
    <message>
        <source>Save Selected Reports As...</source>
        <translation>Salva i report selezionati come...</translation>
    </message>
    <message>
        <source>E&amp;xport to Excel</source>
        <translation>Esporta in E&amp;xcel</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Export Session Repor&amp;t...</source>
        <translation>Esporta rappor&amp;to della sessione...</translation>
    </message>
    <message>
        <source>Write one PDF report of the whole session</source>
        <translation>Scrive un rapporto PDF dell&apos;intera sessione</translation>
    </message>
    <message>
        <source>Export Session Report...</source>
        <translation>Esporta rapporto della sessione...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Chiude il file</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Print Current Document</source>
        <translation>Stampa il documento corrente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation>Impostazioni stampante...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambia la stampante e le opzioni di stampa</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>Print Graph Setting...</source>
        <translation>Impostazioni stampa grafico...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Scarica</translation>
    </message>
    <message>
        <source>Download data on PC</source>
        <translation>Scarica i dati sul PC</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Interrompi scaricamento</translation>
    </message>
    <message>
        <source>Stop Download data on PC</source>
        <translation>Interrompe lo scaricamento dei dati sul PC</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Cancella memoria </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella memoria</translation>
    </message>
    <message>
        <source>Recover cleared data</source>
        <translation>Recupera dati cancellati</translation>
    </message>
    <message>
        <source>&amp;History Table</source>
        <translation>&amp;Tabella storico</translation>
    </message>
    <message>
        <source>View History table</source>
        <translation>Mostra la tabella dello storico</translation>
    </message>
    <message>
        <source>History &amp;Graph</source>
        <translation>&amp;Grafico storico</translation>
    </message>
    <message>
        <source>View History Graph</source>
        <translation>Mostra il grafico dello storico</translation>
    </message>
    <message>
        <source>Leq &amp;Statistic Table</source>
        <translation>Tabella &amp;statistica Leq</translation>
    </message>
    <message>
        <source>View Statistic table</source>
        <translation>Mostra la tabella statistica</translation>
    </message>
    <message>
        <source>&amp;Leq Statistic Graph</source>
        <translation>Grafico statistico &amp;Leq</translation>
    </message>
    <message>
        <source>View Statistic graph</source>
        <translation>Mostra il grafico statistico</translation>
    </message>
    <message>
        <source>Spectrum&amp;Table</source>
        <translation>Tabella spettr&amp;o</translation>
    </message>
    <message>
        <source>View Spectrum Table</source>
        <translation>Mostra la tabella dello spettro</translation>
    </message>
    <message>
        <source>S&amp;pectrum Graph</source>
        <translation>Grafico s&amp;pettro</translation>
    </message>
    <message>
        <source>View Spectrum graph</source>
        <translation>Mostra il grafico dello spettro</translation>
    </message>
    <message>
        <source> View Spectrum graph</source>
        <translation> Mostra il grafico dello spettro</translation>
    </message>
    <message>
        <source>&amp;Instrument bar</source>
        <translation>&amp;Barra strumento</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Mostra/nascondi barra strumenti</translation>
    </message>
    <message>
        <source>Status &amp;bar</source>
        <translation>Barra di st&amp;ato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Mostra/nascondi barra di stato</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Set &amp;Limit</source>
        <translation>Imposta &amp;limiti</translation>
    </message>
    <message>
        <source>Set Limit Values</source>
        <translation>Imposta i valori limite</translation>
    </message>
    <message>
        <source>&amp;View Limit</source>
        <translation>&amp;Visualizza limiti</translation>
    </message>
    <message>
        <source>View Limit Lines</source>
        <translation>Mostra le linee dei limiti</translation>
    </message>
    <message>
        <source>View/&amp;Edit Comments</source>
        <translation>Visualizza/&amp;modifica commenti</translation>
    </message>
    <message>
        <source>View/Edit Comments</source>
        <translation>Visualizza/modifica commenti</translation>
    </message>
    <message>
        <source>Zoom &amp;+</source>
        <translation>Ingrandisci &amp;+</translation>
    </message>
    <message>
        <source>Apply Zoom</source>
        <translation>Applica lo zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;-</source>
        <translation>Riduci &amp;-</translation>
    </message>
    <message>
        <source>Undo Zoom</source>
        <translation>Annulla lo zoom</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Impostazioni porta</translation>
    </message>
    <message>
        <source>Sonara4 Info...</source>
        <translation>Informazioni su Sonara4...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra le informazioni sul programma, la versione e il copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Sonara4 Licence</source>
        <translation>Licenza di Sonara4</translation>
    </message>
    <message>
        <source>Sonara4 License</source>
        <translation>Licenza di Sonara4</translation>
    </message>
    <message>
        <source>Sonara4 Handbook</source>
        <translation>Manuale di Sonara4</translation>
    </message>
    <message>
        <source>Sonara4Handbook</source>
        <translation>Manuale di Sonara4</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>&amp;Tema scuro</translation>
    </message>
    <message>
        <source>Draw the program in dark colours</source>
        <translation>Mostra il programma in colori scuri</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is not there</source>
        <translation>il file non c&apos;è</translation>
    </message>
    <message>
        <source>no program is installed to open it</source>
        <translation>nessun programma installato per aprirlo</translation>
    </message>
    <message>
        <source>the program could not open it</source>
        <translation>il programma non è riuscito ad aprirlo</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener failed (exit code %1)</source>
        <translation>l&apos;apertura tramite il desktop non è riuscita (codice di uscita %1)</translation>
    </message>
    <message>
        <source>no desktop opener (xdg-open) is installed</source>
        <translation>nessun programma di apertura del desktop (xdg-open) installato</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener stopped</source>
        <translation>il programma di apertura del desktop si è interrotto</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Select interval to Export</source>
        <translation>Selezionare l&apos;intervallo da esportare</translation>
    </message>
    <message>
        <source>&amp;Interval List</source>
        <translation>Elenco degli &amp;intervalli</translation>
    </message>
    <message>
        <source>Interval </source>
        <translation>Intervallo </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Export to excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Exporting operation could take some minutes: 
please wait....</source>
        <translation>L&apos;esportazione può richiedere alcuni minuti:
attendere...</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx);;CSV file (*.csv)</source>
        <translation>Cartella di lavoro Excel (*.xlsx);;File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>no space left on the disk</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>the disk or folder is read-only</source>
        <translation>il disco o la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>a folder on the way does not exist</source>
        <translation>una cartella del percorso non esiste</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>is not a regular file (a device, a pipe or a socket)</source>
        <translation>non è un file normale (un dispositivo, una pipe o un socket)</translation>
    </message>
    <message>
        <source>the file is too large for this disk</source>
        <translation>il file è troppo grande per questo disco</translation>
    </message>
    <message>
        <source>input/output error on the disk</source>
        <translation>errore di lettura/scrittura sul disco</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>is the file being read; the output must be another file</source>
        <translation>è il file che si sta leggendo; l&apos;uscita deve essere un altro file</translation>
    </message>
    <message>
        <source>its folder takes no new files (a system folder); choose another folder</source>
        <translation>la sua cartella non accetta nuovi file (cartella di sistema); sceglierne un&apos;altra</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Point marks</source>
        <translation>Marcatori dei punti</translation>
    </message>
    <message>
        <source>Trace mouse coordinates</source>
        <translation>Segui le coordinate del mouse</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Assi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom tool</source>
        <translation>Strumento zoom</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Ingrandisci +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Riduci -</translation>
    </message>
    <message>
        <source>Fit...</source>
        <translation>Adatta...</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Adatta larghezza</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>Adatta altezza</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Adatta pagina</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>UOM</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Time axis:</source>
        <translation>Asse dei tempi:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutti</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>&amp;Utilità</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The marks of the reports were not saved with the copy.</source>
        <translation>I contrassegni dei report non sono stati salvati con la copia.</translation>
    </message>
    <message>
        <source>Unable to open Sonara4.ini</source>
        <translation>Impossibile aprire Sonara4.ini</translation>
    </message>
    <message>
        <source>Error : port setup file not found.
Load default configuration (9600,N,8,1)</source>
        <translation>Errore: file di impostazione della porta non trovato.
Caricata la configurazione predefinita (9600,N,8,1)</translation>
    </message>
    <message>
        <source>Error : fail saving port configuration.</source>
        <translation>Errore: salvataggio della configurazione della porta non riuscito.</translation>
    </message>
    <message>
        <source>ERROR: the comments were not stored.</source>
        <translation>ERRORE: i commenti non sono stati memorizzati.</translation>
    </message>
    <message>
        <source>The comments cannot be read: </source>
        <translation>Impossibile leggere i commenti: </translation>
    </message>
    <message>
        <source>Error : unable to open Dump File</source>
        <translation>Errore: impossibile aprire il file dei dati scaricati</translation>
    </message>
    <message>
        <source>Error : no report found.</source>
        <translation>Errore: nessun report trovato.</translation>
    </message>
    <message>
        <source>Error : File not saved.</source>
        <translation>Errore: file non salvato.</translation>
    </message>
    <message>
        <source>ERROR: Unable to open sorg. file or dest. file</source>
        <translation>ERRORE: impossibile aprire il file di origine o di destinazione</translation>
    </message>
    <message>
        <source>Wrong file name</source>
        <translation>Nome del file errato</translation>
    </message>
    <message>
        <source>ERROR: Unable to open selected file.</source>
        <translation>ERRORE: impossibile aprire il file selezionato.</translation>
    </message>
    <message>
        <source>ERROR: Instrument type not found in selected file</source>
        <translation>ERRORE: tipo di strumento non trovato nel file selezionato</translation>
    </message>
    <message>
        <source>Confirm save only selected Report ?</source>
        <translation>Confermi il salvataggio dei soli report selezionati?</translation>
    </message>
    <message>
        <source>Do you want to save current data before starting new session ?</source>
        <translation>Salvare i dati attuali prima di iniziare una nuova sessione?</translation>
    </message>
    <message>
        <source>Confirm Exit ?</source>
        <translation>Confermi l&apos;uscita?</translation>
    </message>
    <message>
        <source>The downloaded data has not been saved.
Do you want to save it before exiting ?</source>
        <translation>I dati scaricati non sono stati salvati.
Salvarli prima di uscire?</translation>
    </message>
    <message>
        <source>The language chosen could not be kept in Sonara4.ini: the program starts in the language it chose before.</source>
        <translation>Impossibile registrare la lingua scelta in Sonara4.ini: al prossimo avvio il programma userà la lingua di prima.</translation>
    </message>
    <message>
        <source>The translation is missing: the program stays in English.</source>
        <translation>La traduzione manca: il programma resta in inglese.</translation>
    </message>
    <message>
        <source>The menus speak the new language now; the report view and the period panel follow when the program starts again.</source>
        <translation>I menu sono già nella nuova lingua; la vista dei report e il pannello del periodo la seguiranno al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>The marks file beside the session cannot be read, and its excluded periods are not used:
%1
Excluded periods marked now are not saved.</source>
        <translation>Impossibile leggere il file dei contrassegni accanto alla sessione: i suoi periodi esclusi non vengono usati:
%1
I periodi esclusi contrassegnati ora non vengono salvati.</translation>
    </message>
    <message>
        <source>The marks saved for report %1 do not match its data (the file was downloaded anew or changed elsewhere). They are set aside and not used.</source>
        <translation>I contrassegni salvati per il report %1 non corrispondono ai suoi dati (il file è stato riscaricato o modificato altrove). Vengono messi da parte e non usati.</translation>
    </message>
    <message>
        <source>The excluded periods were not saved.</source>
        <translation>I periodi esclusi non sono stati salvati.</translation>
    </message>
    <message>
        <source>The numbers were not exported.</source>
        <translation>I valori non sono stati esportati.</translation>
    </message>
    <message>
        <source>Instrument is connected at %1 baud.
For a faster data transferring
 -set your instrument baudrate to 19200 
 -retry connection.</source>
        <translation>Lo strumento è collegato a %1 baud.
Per un trasferimento dati più veloce
 -impostare la velocità dello strumento a 19200 baud
 -ripetere la connessione.</translation>
    </message>
    <message>
        <source>Instrument is connected at %1 baud.
For a faster data transferring
 -set your instrument baudrate to 9600 
 -switch ON the instrument again
 -retry connection.</source>
        <translation>Lo strumento è collegato a %1 baud.
Per un trasferimento dati più veloce
 -impostare la velocità dello strumento a 9600 baud
 -riaccendere lo strumento
 -ripetere la connessione.</translation>
    </message>
    <message>
        <source>Warning : Instrument not responding.
Please check port settings</source>
        <translation>Attenzione: lo strumento non risponde.
Controllare le impostazioni della porta</translation>
    </message>
    <message>
        <source>Error : </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>ERROR: Instrument not recognized</source>
        <translation>ERRORE: strumento non riconosciuto</translation>
    </message>
    <message>
        <source>Instrument %1

Firmware ver. %2</source>
        <translation>Strumento %1

Versione firmware %2</translation>
    </message>
    <message>
        <source>Error : fail opening COM port.</source>
        <translation>Errore: apertura della porta seriale non riuscita.</translation>
    </message>
    <message>
        <source>The received data is kept in memory and written as soon as the file can take it.</source>
        <translation>I dati ricevuti sono tenuti in memoria e scritti appena il file potrà riceverli.</translation>
    </message>
    <message>
        <source>Confirm stop downloading ?</source>
        <translation>Confermi l&apos;interruzione dello scaricamento?</translation>
    </message>
    <message>
        <source>Dump incomplete: the data stopped for 3 s before the first report.</source>
        <translation>Scaricamento incompleto: i dati si sono fermati per 3 s prima del primo report.</translation>
    </message>
    <message>
        <source>Dump incomplete: the data stopped for 3 s inside report %1.
The data received is kept, but report %1 is incomplete.</source>
        <translation>Scaricamento incompleto: i dati si sono fermati per 3 s all&apos;interno del report %1.
I dati ricevuti sono conservati, ma il report %1 è incompleto.</translation>
    </message>
    <message>
        <source>Report %1 is incomplete: the download was cut off before its end.</source>
        <translation>Il report %1 è incompleto: lo scaricamento si è interrotto prima della fine.</translation>
    </message>
    <message>
        <source>You can recover cleared data only if you didn&apos;t overwrite it.
Do you want to continue ?</source>
        <translation>I dati cancellati si possono recuperare solo se non sono stati sovrascritti.
Continuare?</translation>
    </message>
    <message>
        <source>unable to write dump_temp.txt</source>
        <translation>impossibile scrivere dump_temp.txt</translation>
    </message>
    <message>
        <source>unable to open dump_temp.txt</source>
        <translation>impossibile aprire dump_temp.txt</translation>
    </message>
    <message>
        <source>Error : the received data could not all be written to dump_temp.txt.</source>
        <translation>Errore: non è stato possibile scrivere tutti i dati ricevuti in dump_temp.txt.</translation>
    </message>
    <message>
        <source>%1 bytes received are kept in memory.</source>
        <translation>%1 byte ricevuti sono tenuti in memoria.</translation>
    </message>
    <message>
        <source>Do you want to save the received data in another file ?</source>
        <translation>Salvare i dati ricevuti in un altro file?</translation>
    </message>
    <message>
        <source>The received data has been saved in %1.</source>
        <translation>I dati ricevuti sono stati salvati in %1.</translation>
    </message>
    <message>
        <source>The received data has not been saved.</source>
        <translation>I dati ricevuti non sono stati salvati.</translation>
    </message>
    <message>
        <source>Dump Complete</source>
        <translation>Scaricamento completato</translation>
    </message>
    <message>
        <source>The data received is kept in %1.</source>
        <translation>I dati ricevuti sono conservati in %1.</translation>
    </message>
    <message>
        <source>Warning: No data received.
Cause: Memory empty or comunication error</source>
        <translation>Attenzione: nessun dato ricevuto.
Causa: memoria vuota o errore di comunicazione</translation>
    </message>
    <message>
        <source>Press start button on your instrument to stop sending data</source>
        <translation>Premere il tasto start dello strumento per interrompere l&apos;invio dei dati</translation>
    </message>
    <message>
        <source>%1 bytes were received before the stop.
Do you want to keep them as a session ? Its last report will be marked incomplete.
Otherwise they stay in %2 until the next download.</source>
        <translation>Prima dell&apos;interruzione sono stati ricevuti %1 byte.
Conservarli come sessione? L&apos;ultimo report sarà segnato come incompleto.
Altrimenti restano in %2 fino al prossimo scaricamento.</translation>
    </message>
    <message>
        <source>Error : connection to the instrument lost.</source>
        <translation>Errore: connessione con lo strumento persa.</translation>
    </message>
    <message>
        <source>The data received up to that moment has been kept.</source>
        <translation>I dati ricevuti fino a quel momento sono stati conservati.</translation>
    </message>
    <message>
        <source>Error : permission denied on %1 (%2).
Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER),
then log out and in again.</source>
        <translation>Errore: permesso negato su %1 (%2).
Aggiungere il proprio utente al gruppo &apos;dialout&apos; (sudo usermod -aG dialout $USER),
poi uscire e rientrare nella sessione.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The serial device of %1 is not there.
Check that the instrument&apos;s cable or USB adapter is plugged in.</source>
        <translation>Il dispositivo seriale di %1 non è presente.
Controllare che il cavo dello strumento o l&apos;adattatore USB sia collegato.</translation>
    </message>
    <message>
        <source>The serial devices of %1 are not there.
Check that the instrument&apos;s cable or USB adapter is plugged in.</source>
        <translation>I dispositivi seriali di %1 non sono presenti.
Controllare che il cavo dello strumento o l&apos;adattatore USB sia collegato.</translation>
    </message>
    <message>
        <source>Width and Length are whole numbers of %1: the smallest page is %2 wide and %3 long.</source>
        <translation>Larghezza e lunghezza sono numeri interi di %1: la pagina più piccola è larga %2 e lunga %3.</translation>
    </message>
    <message>
        <source>The custom print graph size in Sonara4.ini (width &quot;%1&quot;, length &quot;%2&quot;) cannot be used. %3 Graphs are printed on the printer&apos;s page size until it is set again.</source>
        <translation>Le dimensioni personalizzate di stampa del grafico in Sonara4.ini (larghezza &quot;%1&quot;, lunghezza &quot;%2&quot;) non sono utilizzabili. %3 I grafici vengono stampati sul formato di pagina della stampante finché non vengono reimpostate.</translation>
    </message>
    <message>
        <source>printer dots</source>
        <translation>punti stampante</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>The session report was not saved.</source>
        <translation>Il rapporto della sessione non è stato salvato.</translation>
    </message>
    <message>
        <source>Writing the session report...</source>
        <translation>Scrittura del rapporto della sessione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export Session Report</source>
        <translation>Esporta rapporto della sessione</translation>
    </message>
    <message>
        <source>Writing the session report: page %1 of %2</source>
        <translation>Scrittura del rapporto della sessione: pagina %1 di %2</translation>
    </message>
    <message>
        <source>Session report saved to %1</source>
        <translation>Rapporto della sessione salvato in %1</translation>
    </message>
    <message>
        <source>Session report cancelled: nothing was saved.</source>
        <translation>Rapporto della sessione annullato: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The excluded periods saved for this report were made for other data: set aside.</source>
        <translation>I periodi esclusi salvati per questo report erano per altri dati: messi da parte.</translation>
    </message>
    <message>
        <source>Choose a Leq history to read the numbers of a period.</source>
        <translation>Scegliere uno storico Leq per leggere i valori di un periodo.</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Il periodo deve finire dopo il suo inizio.</translation>
    </message>
    <message>
        <source>Connected to COM%1 %2 8,N,1</source>
        <translation>Connesso a COM%1 %2 8,N,1</translation>
    </message>
    <message>
        <source>Error : connection failure</source>
        <translation>Errore: connessione non riuscita</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>%1 bytes received</source>
        <translation>%1 byte ricevuti</translation>
    </message>
    <message>
        <source>Searching for the instrument: %1 at %2 baud...</source>
        <translation>Ricerca dello strumento: %1 a %2 baud...</translation>
    </message>
    <message>
        <source>The report holds no values to export.</source>
        <translation>Il report non contiene valori da esportare.</translation>
    </message>
    <message>
        <source>The report could not be exported.</source>
        <translation>Impossibile esportare il report.</translation>
    </message>
    <message>
        <source>The workbook is saved as
%1
but it could not be opened: %2.

Show the folder that holds it?</source>
        <translation>La cartella di lavoro è salvata come
%1
ma non è stato possibile aprirla: %2.

Mostrare la cartella che la contiene?</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown: %2.</source>
        <translation>Impossibile mostrare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Printing graphs is not available in this version of Sonara4.</source>
        <translation>La stampa dei grafici non è disponibile in questa versione di Sonara4.</translation>
    </message>
    <message>
        <source>Printing failed. </source>
        <translation>Stampa non riuscita. </translation>
    </message>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Stampa non riuscita: impossibile avviare la stampante.</translation>
    </message>
    <message>
        <source>Printing failed: the printer did not accept a page.</source>
        <translation>Stampa non riuscita: la stampante non ha accettato una pagina.</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>From</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Durata (s)</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Levels excluded</source>
        <translation>Livelli esclusi</translation>
    </message>
    <message>
        <source>Under range</source>
        <translation>Sotto scala</translation>
    </message>
    <message>
        <source>Over range</source>
        <translation>Sopra scala</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Interruzioni</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tutti i livelli</translation>
    </message>
    <message>
        <source>Whole report</source>
        <translation>Report intero</translation>
    </message>
    <message>
        <source>Hours and Lden</source>
        <translation>Ore e Lden</translation>
    </message>
    <message>
        <source>%1 %2: not in the period</source>
        <translation>%1 %2: fuori dal periodo</translation>
    </message>
    <message>
        <source>%1 %2: %3 counted of %4 in the period (%5 %)</source>
        <translation>%1 %2: %3 conteggiati su %4 nel periodo (%5 %)</translation>
    </message>
    <message>
        <source>the report&apos;s start has no readable date: no clock hours for Ld, Le, Ln and Lden</source>
        <translation>l&apos;inizio del report non ha una data leggibile: nessuna ora del giorno per Ld, Le, Ln e Lden</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>il giorno</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>sera</translation>
    </message>
    <message>
        <source>the evening</source>
        <translation>la sera</translation>
    </message>
    <message>
        <source>night</source>
        <translation>notte</translation>
    </message>
    <message>
        <source>the night</source>
        <translation>la notte</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>no Lden: %1 holds no levels</source>
        <translation>nessun Lden: %1 non contiene livelli</translation>
    </message>
    <message>
        <source>no Lden: %1 hold no levels</source>
        <translation>nessun Lden: %1 non contengono livelli</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 livello</translation>
    </message>
    <message>
        <source>%1 levels</source>
        <translation>%1 livelli</translation>
    </message>
    <message>
        <source>the report gives no time step: its levels have no times</source>
        <translation>il report non indica il passo temporale: i suoi livelli non hanno orari</translation>
    </message>
    <message>
        <source>no levels in the period</source>
        <translation>nessun livello nel periodo</translation>
    </message>
    <message>
        <source>all %1 of the period are excluded</source>
        <translation>esclusi tutti i livelli del periodo (%1)</translation>
    </message>
    <message>
        <source>%1 under range and %2 over range: Leq is neither an upper nor a lower bound</source>
        <translation>%1 sotto scala e %2 sopra scala: il Leq non è né un limite superiore né un limite inferiore</translation>
    </message>
    <message>
        <source>%1 under range: Leq is an upper bound</source>
        <translation>%1 sotto scala: il Leq è un limite superiore</translation>
    </message>
    <message>
        <source>%1 over range: Leq is a lower bound</source>
        <translation>%1 sopra scala: il Leq è un limite inferiore</translation>
    </message>
    <message>
        <source>%1 at</source>
        <translation>Istante %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time: write HH:MM:SS, YYYY/MM/DD HH:MM:SS or seconds as 123.5s</source>
        <translation>&apos;%1&apos; non è un orario: scrivere HH:MM:SS, YYYY/MM/DD HH:MM:SS o secondi come 123.5s</translation>
    </message>
    <message>
        <source>the report&apos;s start has no readable date: give &apos;%1&apos; in seconds (123.5s)</source>
        <translation>l&apos;inizio del report non ha una data leggibile: indicare &apos;%1&apos; in secondi (123.5s)</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
    </message>
    <message>
        <source>Evening %1</source>
        <translation>Sera %1</translation>
    </message>
    <message>
        <source>Night %1</source>
        <translation>Notte %1</translation>
    </message>
    <message>
        <source>The report&apos;s start has no readable date: no clock hours.</source>
        <translation>L&apos;inizio del report non ha una data leggibile: nessuna ora del giorno.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Graph Size</source>
        <translation>Dimensioni del grafico</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Larghezza</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>L&amp;unghezza</translation>
    </message>
    <message>
        <source>600 %1 make one inch (236 one cm).
Smallest page: %2 wide, %3 long.</source>
        <translation>600 %1 fanno un pollice (236 un cm).
Pagina più piccola: larga %2, lunga %3.</translation>
    </message>
    <message>
        <source> Enter a larger size, or choose AUTO.</source>
        <translation> Inserire dimensioni maggiori o scegliere AUTO.</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titolo</translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation>Stampa di &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Mem Unit</source>
        <translation>Unità di memoria</translation>
    </message>
    <message>
        <source>Time step</source>
        <translation>Passo temporale</translation>
    </message>
    <message>
        <source>Noise Event Thr</source>
        <translation>Soglia evento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Trigger Level</source>
        <translation>Livello di trigger</translation>
    </message>
    <message>
        <source>Integration Time </source>
        <translation>Tempo di integrazione </translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>ReportGraph</name>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Upper Limit</source>
        <translation>Limite superiore</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>Limite inferiore</translation>
    </message>
    <message>
        <source>UnderFlow-OverFlow (measuring range)</source>
        <translation>Limiti del campo di misura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
</context>
<context>
    <name>SessionReport</name>
    <message>
        <source>Include the full tables</source>
        <translation>Includi le tabelle complete</translation>
    </message>
    <message>
        <source>Export Session Report</source>
        <translation>Esporta rapporto della sessione</translation>
    </message>
    <message>
        <source>Save the report of the whole session as:</source>
        <translation>Salva il rapporto dell&apos;intera sessione come:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Every row of every report: a long history gives thousands of pages</source>
        <translation>Ogni riga di ogni report: uno storico lungo dà migliaia di pagine</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TimeAxis</name>
    <message>
        <source>clock</source>
        <translation>ora del giorno</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>tempo trascorso</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>campioni</translation>
    </message>
</context>
<context>
    <name>sonara4::CAboutDlg</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 Version %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Download, view, save, print and export the measurements of the&lt;br&gt;SL4410 and SL4420 sound level meters and spectrum analysers.&lt;/p&gt;&lt;p&gt;The handbook is in the menu ? &amp;gt; Sonara4 Handbook.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1 Versione %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Scarica, visualizza, salva, stampa ed esporta le misure dei&lt;br&gt;fonometri e analizzatori di spettro SL4410 e SL4420.&lt;/p&gt;&lt;p&gt;Il manuale è nel menu ? &amp;gt; Manuale di Sonara4 (in inglese).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Sonara4</source>
        <translation>Informazioni su Sonara4</translation>
    </message>
</context>
<context>
    <name>sonara4::CDownloadStatusDlg</name>
    <message>
        <source>Download Status</source>
        <translation>Stato dello scaricamento</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Interrompi scaricamento</translation>
    </message>
    <message>
        <source>Records downloaded</source>
        <translation>Record scaricati</translation>
    </message>
</context>
<context>
    <name>sonara4::CHowDumpDlg</name>
    <message>
        <source>Activate the dump on your instrument</source>
        <translation>Avviare l&apos;invio dei dati sullo strumento</translation>
    </message>
    <message>
        <source>1) Select  PROG 6 on your instrument .</source>
        <translation>1) Selezionare PROG 6 sullo strumento.</translation>
    </message>
    <message>
        <source>2) Press ARROW DOWN and START button simultaneously
    on your instrument</source>
        <translation>2) Premere insieme FRECCIA GIÙ e START
    sullo strumento</translation>
    </message>
    <message>
        <source>Abort Dump</source>
        <translation>Annulla invio</translation>
    </message>
</context>
<context>
    <name>sonara4::CInstrTypeDlg</name>
    <message>
        <source>Insert Instrument Type</source>
        <translation>Tipo di strumento</translation>
    </message>
    <message>
        <source>Select your instrument</source>
        <translation>Selezionare lo strumento</translation>
    </message>
</context>
<context>
    <name>sonara4::CMainFrame</name>
    <message>
        <source>Sound Analyzer files (*.sal)</source>
        <translation>File Sound Analyzer (*.sal)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>Instrument bar</source>
        <translation>Barra strumento</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>sonara4::CManualeDlg</name>
    <message>
        <source>&lt;h3&gt;The handbook page cannot be found.&lt;/h3&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;The page is named by the line HANDBOOK = Help_Sonara4\HomeSA4.htm in the file Sonara4.ini of the working folder.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Impossibile trovare la pagina del manuale.&lt;/h3&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;La pagina è indicata dalla riga HANDBOOK = Help_Sonara4\HomeSA4.htm nel file Sonara4.ini della cartella di lavoro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sonara4 Handbook</source>
        <translation>Manuale di Sonara4</translation>
    </message>
</context>
<context>
    <name>sonara4::CPortSetupDlg</name>
    <message>
        <source>%1 is the device %2</source>
        <translation>%1 è il dispositivo %2</translation>
    </message>
    <message>
        <source> (not present)</source>
        <translation> (non presente)</translation>
    </message>
    <message>
        <source>Port Setup</source>
        <translation>Impostazioni porta</translation>
    </message>
    <message>
        <source>&amp;Auto detect</source>
        <translation>Rilevamento &amp;automatico</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>&amp;Baud Rate</source>
        <translation>&amp;Velocità (baud)</translation>
    </message>
    <message>
        <source>&amp;Num Bit</source>
        <translation>&amp;Bit di dati</translation>
    </message>
    <message>
        <source>Pa&amp;rity</source>
        <translation>Pa&amp;rità</translation>
    </message>
    <message>
        <source>Bit &amp;Stop</source>
        <translation>Bit di &amp;stop</translation>
    </message>
    <message>
        <source>&amp;Flow Control</source>
        <translation>&amp;Controllo di flusso</translation>
    </message>
</context>
<context>
    <name>sonara4::CPrinterSetupDlg</name>
    <message>
        <source>Print to file (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>Stam&amp;pante:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambia la stampante e le opzioni di stampa</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sonara4::CReportView</name>
    <message>
        <source>Report List</source>
        <translation>Elenco dei report</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Mem Unit</source>
        <translation>Unità di memoria</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Passo temporale</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Finestra del grafico</translation>
    </message>
</context>
<context>
    <name>sonara4::CRetryConnDlg</name>
    <message>
        <source>Instrument connection</source>
        <translation>Connessione allo strumento</translation>
    </message>
    <message>
        <source>Comunication error : retrying....</source>
        <translation>Errore di comunicazione: nuovo tentativo...</translation>
    </message>
</context>
<context>
    <name>sonara4::CSetLimitDlg</name>
    <message>
        <source>Set Limit</source>
        <translation>Imposta limiti</translation>
    </message>
    <message>
        <source>&amp;Upper Limit</source>
        <translation>Limite &amp;superiore</translation>
    </message>
    <message>
        <source>&amp;Lower Limit</source>
        <translation>Limite &amp;inferiore</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canale</translation>
    </message>
</context>
<context>
    <name>sonara4::CSonara4_NLicense</name>
    <message>
        <source>Sonara4 Licence</source>
        <translation>Licenza di Sonara4</translation>
    </message>
</context>
<context>
    <name>sonara4::CViewEditCommentsDlg</name>
    <message>
        <source>Edit Comments</source>
        <translation>Modifica commenti</translation>
    </message>
    <message>
        <source>These comments cannot be stored: </source>
        <translation>Impossibile memorizzare questi commenti: </translation>
    </message>
</context>
<context>
    <name>sonara4::CWaitElabInfoDlg</name>
    <message>
        <source>Processing info...please wait</source>
        <translation>Elaborazione in corso... attendere</translation>
    </message>
</context>
<context>
    <name>sonara4::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>sonara4::PeriodAnalysis</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Exclude period</source>
        <translation>Escludi periodo</translation>
    </message>
    <message>
        <source>Rename excluded period</source>
        <translation>Rinomina periodo escluso</translation>
    </message>
    <message>
        <source>Remove excluded period</source>
        <translation>Rimuovi periodo escluso</translation>
    </message>
    <message>
        <source>Export the numbers of the period</source>
        <translation>Esporta i valori del periodo</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sonara4::PeriodPanel</name>
    <message>
        <source>HH:MM:SS, YYYY/MM/DD HH:MM:SS or seconds (12.5s)</source>
        <translation>HH:MM:SS, AAAA/MM/GG HH:MM:SS o secondi (12.5s)</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Set period</source>
        <translation>Imposta periodo</translation>
    </message>
    <message>
        <source>Whole report</source>
        <translation>Report intero</translation>
    </message>
    <message>
        <source>Copy numbers</source>
        <translation>Copia valori</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Hours and Lden...</source>
        <translation>Ore e Lden...</translation>
    </message>
    <message>
        <source>Excluded periods (double-click a name to rename it):</source>
        <translation>Periodi esclusi (doppio clic su un nome per rinominarlo):</translation>
    </message>
    <message>
        <source>Exclude period</source>
        <translation>Escludi periodo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>sonara4::QtLinkPrompts</name>
    <message>
        <source>Save the received data</source>
        <translation>Salva i dati ricevuti</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>sonara4::RecentSessionsMenu</name>
    <message>
        <source>Recent sessio&amp;ns</source>
        <translation>Sessioni &amp;recenti</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (non trovato)</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota elenco</translation>
    </message>
</context>
</TS>
