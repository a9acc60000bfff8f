<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AlgorithmDialog</name>
    <message>
        <source>Mode of this step</source>
        <translation>Betriebsart dieses Schritts</translation>
    </message>
    <message>
        <source>The oven offers no mode at the moment. See the error list.</source>
        <translation>Der Ofen bietet zurzeit keine Betriebsart an. Siehe Fehlerliste.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AutomaticCleaningExtrasConfigurator</name>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Purgalette</source>
        <translation>Purgalette</translation>
    </message>
    <message>
        <source>Tendrolix</source>
        <translation>Tendrolix</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Spülen</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
</context>
<context>
    <name>AutomaticPanel</name>
    <message>
        <source>Soiling level</source>
        <translation>Verschmutzungsgrad</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>Water flush only</source>
        <translation>Nur mit Wasser spülen</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water, without detergent.</source>
        <translation>Spült den Garraum mit Wasser, ohne Reiniger.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>Dampfdesinfektion</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>Trocknen</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>Als mein Programm speichern</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>BaseApplication</name>
    <message>
        <source>Blackout Duration Exceeded
Please Remove Food!
Cooking Interrupted for %1 Minutes</source>
        <translation>Stromausfall zu lang
Bitte Speisen entnehmen!
Garen %1 Minuten unterbrochen</translation>
    </message>
</context>
<context>
    <name>BoilerComponent</name>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Boiler Flush</source>
        <translation>Boilerspülung</translation>
    </message>
    <message>
        <source>The control board flushes the boiler now.</source>
        <translation>Die Steuerplatine spült jetzt den Boiler.</translation>
    </message>
</context>
<context>
    <name>BoilerFlushDialogs</name>
    <message>
        <source>Boiler flush</source>
        <translation>Boilerspülung</translation>
    </message>
    <message>
        <source>The boiler should be flushed to remove scale. Flush it now?</source>
        <translation>Der Boiler sollte gespült werden, um Kalk zu entfernen. Jetzt spülen?</translation>
    </message>
    <message>
        <source>Flush now</source>
        <translation>Jetzt spülen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The boiler must be flushed. The flush has started.</source>
        <translation>Der Boiler muss gespült werden. Die Spülung hat begonnen.</translation>
    </message>
    <message>
        <source>The boiler is being flushed. This takes a few minutes.</source>
        <translation>Der Boiler wird gespült. Das dauert einige Minuten.</translation>
    </message>
</context>
<context>
    <name>ChoiceEditor</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>This setting offers no choices.</source>
        <translation>Diese Einstellung bietet keine Auswahl.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CleaningManager</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>No Cleaner</source>
        <translation>Kein Reiniger</translation>
    </message>
</context>
<context>
    <name>CleaningPage</name>
    <message>
        <source>Close the door</source>
        <translation>Tür schließen</translation>
    </message>
    <message>
        <source>The cleaning goes on once the oven door is closed.</source>
        <translation>Die Reinigung läuft weiter, sobald die Ofentür geschlossen ist.</translation>
    </message>
    <message>
        <source>The oven is too hot</source>
        <translation>Der Ofen ist zu heiß</translation>
    </message>
    <message>
        <source>Open the door so the cooking chamber can cool down.</source>
        <translation>Tür öffnen, damit der Garraum abkühlen kann.</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Keep the door closed while the oven cools down for the cleaning.</source>
        <translation>Tür geschlossen halten, während der Ofen für die Reinigung abkühlt.</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Tür öffnen</translation>
    </message>
    <message>
        <source>Open the oven door to go on.</source>
        <translation>Zum Fortfahren die Ofentür öffnen.</translation>
    </message>
    <message>
        <source>Remove the food</source>
        <translation>Speisen entnehmen</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber.</source>
        <translation>Alle Speisen und Behälter aus dem Garraum nehmen.</translation>
    </message>
    <message>
        <source>Add detergent</source>
        <translation>Reiniger einlegen</translation>
    </message>
    <message>
        <source>Put the detergent into the cooking chamber, close the door and confirm.</source>
        <translation>Reiniger in den Garraum geben, Tür schließen und bestätigen.</translation>
    </message>
    <message>
        <source>Add care agent</source>
        <translation>Pflegemittel einlegen</translation>
    </message>
    <message>
        <source>Put the care agent into the cooking chamber, close the door and confirm.</source>
        <translation>Pflegemittel in den Garraum geben, Tür schließen und bestätigen.</translation>
    </message>
    <message>
        <source>Insert detergent flasks</source>
        <translation>Reinigerflaschen einsetzen</translation>
    </message>
    <message>
        <source>Insert the detergent flasks, close the door and confirm.</source>
        <translation>Reinigerflaschen einsetzen, Tür schließen und bestätigen.</translation>
    </message>
    <message>
        <source>Add descaler</source>
        <translation>Entkalker einfüllen</translation>
    </message>
    <message>
        <source>Put the descaler into the cooking chamber, close the door and confirm.</source>
        <translation>Entkalker in den Garraum geben, Tür schließen und bestätigen.</translation>
    </message>
    <message>
        <source>No water</source>
        <translation>Kein Wasser</translation>
    </message>
    <message>
        <source>Open the water supply, then confirm to go on.</source>
        <translation>Wasserzulauf öffnen, dann zum Fortfahren bestätigen.</translation>
    </message>
    <message>
        <source>Detergent empty</source>
        <translation>Reiniger leer</translation>
    </message>
    <message>
        <source>Refill the detergent, then confirm: the pump is primed and the step runs again.</source>
        <translation>Reiniger nachfüllen, dann bestätigen: Die Pumpe wird entlüftet und der Schritt läuft erneut.</translation>
    </message>
    <message>
        <source>Care agent empty</source>
        <translation>Pflegemittel leer</translation>
    </message>
    <message>
        <source>Refill the care agent, then confirm: the pump is primed and the step runs again.</source>
        <translation>Pflegemittel nachfüllen, dann bestätigen: Die Pumpe wird entlüftet und der Schritt läuft erneut.</translation>
    </message>
    <message>
        <source>Cleaning problem</source>
        <translation>Reinigungsproblem</translation>
    </message>
    <message>
        <source>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</source>
        <translation>Der Ofen meldet ein Problem mit der Reinigung. Zum Beenden bestätigen; mehr steht in der Fehlerliste.</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Reinigung beendet</translation>
    </message>
    <message>
        <source>The oven is clean. Open and close the door, or confirm here.</source>
        <translation>Der Ofen ist sauber. Tür öffnen und schließen oder hier bestätigen.</translation>
    </message>
    <message>
        <source>Choose one of your programs.</source>
        <translation>Eines Ihrer Programme wählen.</translation>
    </message>
    <message>
        <source>Choose a soiling level and a cleaning.</source>
        <translation>Verschmutzungsgrad und Reinigung wählen.</translation>
    </message>
    <message>
        <source>Choose a program.</source>
        <translation>Ein Programm wählen.</translation>
    </message>
    <message>
        <source>This program is not installed on this oven.</source>
        <translation>Dieses Programm ist auf diesem Ofen nicht installiert.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>My programs</source>
        <translation>Meine Programme</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</source>
        <translation>Alle Speisen und Behälter aus dem Garraum nehmen und die Tür schließen: Dann beginnt die Reinigung.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the cleaning?</source>
        <translation>Reinigung stoppen?</translation>
    </message>
    <message>
        <source>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</source>
        <translation>Im Garraum ist bereits Reiniger: Der Ofen spült ihn zuerst aus. Das Ausspülen kann nicht gestoppt werden.</translation>
    </message>
    <message>
        <source>The cleaning ends now.</source>
        <translation>Die Reinigung endet jetzt.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Delete this program?</source>
        <translation>Dieses Programm löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Service code: the cleaning ends without forced rinse.</source>
        <translation>Servicecode: Die Reinigung endet ohne Zwangsspülung.</translation>
    </message>
    <message>
        <source>This code does not allow it.</source>
        <translation>Dieser Code erlaubt das nicht.</translation>
    </message>
    <message>
        <source>Your programs could not be saved. The change is lost at the next start.</source>
        <translation>Ihre Programme konnten nicht gespeichert werden. Die Änderung geht beim nächsten Start verloren.</translation>
    </message>
    <message>
        <source>Nothing is working!
Wash out manually!</source>
        <translation>Nichts funktioniert!
Von Hand ausspülen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Really Cancel Cleaning?</source>
        <translation>Reinigung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Forced Rinsing Required!</source>
        <translation>Zwangsspülung erforderlich!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Really Delete Cleaning Profile?</source>
        <translation>Reinigungsprofil wirklich löschen?</translation>
    </message>
    <message>
        <source>The cleaning did not start</source>
        <translation>Die Reinigung ist nicht gestartet</translation>
    </message>
    <message>
        <source>The cleaning unit did not answer. Try again; if it happens again, call the service.</source>
        <translation>Die Reinigungseinheit hat nicht geantwortet. Erneut versuchen; passiert es wieder, den Kundendienst rufen.</translation>
    </message>
    <message>
        <source>The oven is clean. Confirm here.</source>
        <translation>Der Ofen ist sauber. Hier bestätigen.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1:%2 h</translation>
    </message>
    <message>
        <source>Rinsing finished</source>
        <translation>Spülen beendet</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here.</source>
        <translation>Die Reinigung ist nicht zu Ende gelaufen. Der Ofen ist gespült, aber nicht sauber. Tür öffnen und schließen oder hier bestätigen.</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.</source>
        <translation>Die Reinigung ist nicht zu Ende gelaufen. Der Ofen ist gespült, aber nicht sauber. Hier bestätigen.</translation>
    </message>
    <message>
        <source>Cleaning interrupted</source>
        <translation>Reinigung unterbrochen</translation>
    </message>
    <message>
        <source>The oven stopped the cleaning. It did not run to its end: the oven is not clean.</source>
        <translation>Der Ofen hat die Reinigung gestoppt. Sie ist nicht zu Ende gelaufen: Der Ofen ist nicht sauber.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped</source>
        <translation>Die Reinigung kann nicht mehr gestoppt werden</translation>
    </message>
    <message>
        <source>Less time is left than the rinse after a stop would take, so the cleaning runs to its end.</source>
        <translation>Es bleibt weniger Zeit, als das Spülen nach einem Stopp dauern würde. Die Reinigung läuft daher bis zum Ende.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped: it runs to its end.</source>
        <translation>Die Reinigung kann nicht mehr gestoppt werden: Sie läuft bis zum Ende.</translation>
    </message>
    <message>
        <source>This oven does not run the program chosen. Choose another one.</source>
        <translation>Dieser Ofen führt das gewählte Programm nicht aus. Ein anderes wählen.</translation>
    </message>
    <message>
        <source>The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.</source>
        <translation>Der Ofen zeigt die Reinigung noch nicht als beendet an. Das Bedienfeld teilt es ihm weiter mit; Garen und Reinigen sind möglich, sobald er es anzeigt.</translation>
    </message>
    <message>
        <source>The cleaning is being stopped. The panel keeps telling the oven until it shows it.</source>
        <translation>Die Reinigung wird gestoppt. Das Bedienfeld teilt es dem Ofen mit, bis er es anzeigt.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>Die Steuerplatine des Ofens wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>Die Steuerplatine des Ofens hat die Befehle des Bedienfelds nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>CleaningSettingsPage</name>
    <message>
        <source>Soiling level 1</source>
        <translation>Verschmutzungsgrad 1</translation>
    </message>
    <message>
        <source>Soiling level 2</source>
        <translation>Verschmutzungsgrad 2</translation>
    </message>
    <message>
        <source>Soiling level 3</source>
        <translation>Verschmutzungsgrad 3</translation>
    </message>
    <message>
        <source>Soiling level 4</source>
        <translation>Verschmutzungsgrad 4</translation>
    </message>
    <message>
        <source>Water flush</source>
        <translation>Wasserspülung</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>Dampfdesinfektion</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>Trocknen</translation>
    </message>
    <message>
        <source>My programs tab</source>
        <translation>Reiter Meine Programme</translation>
    </message>
    <message>
        <source>Automatic tab</source>
        <translation>Reiter Automatik</translation>
    </message>
    <message>
        <source>Special programs tab</source>
        <translation>Reiter Spezialprogramme</translation>
    </message>
    <message>
        <source>The cleaning screen offers what is switched on.</source>
        <translation>Der Reinigungsbildschirm bietet an, was eingeschaltet ist.</translation>
    </message>
    <message>
        <source>The cleaning settings could not be saved. The switches go back to their saved state at the next start.</source>
        <translation>Die Reinigungseinstellungen konnten nicht gespeichert werden. Die Schalter gehen beim nächsten Start auf ihren gespeicherten Stand zurück.</translation>
    </message>
</context>
<context>
    <name>CloseDoorOverlay</name>
    <message>
        <source>Please close the door.</source>
        <translation>Bitte die Tür schließen.</translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Enter the code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Enter your access code.</source>
        <translation>Geben Sie Ihren Zugangscode ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfigRow</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CookbookExportPage</name>
    <message>
        <source>Cookbook export successful</source>
        <translation>Kochbuch exportiert</translation>
    </message>
    <message>
        <source>Cookbook export failed</source>
        <translation>Kochbuch-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export stored cookbook</source>
        <translation>Gespeichertes Kochbuch exportieren</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>Kochbuch-Export</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the cookbook.</source>
        <translation>Kein USB-Stick gefunden. Einen einstecken, um das Kochbuch zu übernehmen.</translation>
    </message>
    <message>
        <source>Choose the cookbook to copy to the USB stick.</source>
        <translation>Das Kochbuch wählen, das auf den USB-Stick kopiert wird.</translation>
    </message>
    <message>
        <source>Export current cookbook</source>
        <translation>Aktuelles Kochbuch exportieren</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CookbookFileChooser</name>
    <message>
        <source>No cookbook files found.</source>
        <translation>Keine Kochbuchdateien gefunden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CookbookFileSettingsPage</name>
    <message>
        <source>Cookbooks</source>
        <translation>Kochbücher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No cookbook files.</source>
        <translation>Keine Kochbuchdateien.</translation>
    </message>
    <message>
        <source>New cookbook</source>
        <translation>Neues Kochbuch</translation>
    </message>
    <message>
        <source>Use this cookbook?</source>
        <translation>Dieses Kochbuch verwenden?</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete this cookbook?</source>
        <translation>Dieses Kochbuch löschen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>CookbookImportPage</name>
    <message>
        <source>add cookbook and use</source>
        <translation>Kochbuch hinzufügen und verwenden</translation>
    </message>
    <message>
        <source>add cookbook</source>
        <translation>Kochbuch hinzufügen</translation>
    </message>
    <message>
        <source>merge cookbook and use</source>
        <translation>Kochbuch zusammenführen und verwenden</translation>
    </message>
    <message>
        <source>Cookbook import successful</source>
        <translation>Kochbuch importiert</translation>
    </message>
    <message>
        <source>Cookbook import failed</source>
        <translation>Kochbuch-Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>Kochbuch-Import</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one with the cookbook file.</source>
        <translation>Kein USB-Stick gefunden. Einen mit der Kochbuchdatei einstecken.</translation>
    </message>
    <message>
        <source>Choose how to take a cookbook file from the USB stick.</source>
        <translation>Wählen, wie eine Kochbuchdatei vom USB-Stick übernommen wird.</translation>
    </message>
</context>
<context>
    <name>CookbookPage</name>
    <message>
        <source>Cookbook</source>
        <translation>Kochbuch</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>All recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Tap recipes to add them or take them out.</source>
        <translation>Rezepte antippen, um sie aufzunehmen oder herauszunehmen.</translation>
    </message>
    <message>
        <source>Tap an item, then the place to move it to.</source>
        <translation>Einen Eintrag antippen, dann die Stelle, an die er soll.</translation>
    </message>
    <message>
        <source>Tap an item to select it.</source>
        <translation>Einen Eintrag antippen, um ihn auszuwählen.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Noch nichts vorhanden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>New product group</source>
        <translation>Neue Produktgruppe</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>Name und Bild</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>CookbookSaveReporter</name>
    <message>
        <source>The cookbook could not be saved. The last changes are not stored yet.</source>
        <translation>Das Kochbuch konnte nicht gespeichert werden. Die letzten Änderungen sind noch nicht gesichert.</translation>
    </message>
</context>
<context>
    <name>CookbookSearchPage</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Part of a recipe name</source>
        <translation>Teil eines Rezeptnamens</translation>
    </message>
    <message>
        <source>Type to find recipes.</source>
        <translation>Tippen, um Rezepte zu finden.</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Kein Rezept passt.</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rezepte suchen</translation>
    </message>
</context>
<context>
    <name>CookbookViewController</name>
    <message>
        <source>Select Favorites</source>
        <comment>Cookbook Header Text</comment>
        <translation>Favoriten auswählen</translation>
    </message>
</context>
<context>
    <name>CookingPage</name>
    <message>
        <source>Saved in the cookbook as &quot;%1&quot;.</source>
        <translation>Im Kochbuch als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The oven cannot cook this recipe with the errors present.</source>
        <translation>Mit den anstehenden Fehlern kann der Ofen dieses Rezept nicht garen.</translation>
    </message>
    <message>
        <source>Not saved: another recipe of the cookbook has this name. Choose another one.</source>
        <translation>Nicht gespeichert: Ein anderes Rezept im Kochbuch hat diesen Namen. Einen anderen wählen.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook holds as many recipes as it can.</source>
        <translation>Nicht gespeichert: Das Kochbuch ist voll.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook cannot keep message steps or steps without a cooking mode.</source>
        <translation>Nicht gespeichert: Das Kochbuch kann keine Meldungsschritte und keine Schritte ohne Betriebsart aufnehmen.</translation>
    </message>
    <message>
        <source>Not saved: no cookbook is open.</source>
        <translation>Nicht gespeichert: Kein Kochbuch ist geöffnet.</translation>
    </message>
    <message>
        <source>Retherm</source>
        <translation>Regenerieren</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Back to the progress</source>
        <translation>Zurück zum Garverlauf</translation>
    </message>
    <message>
        <source>Close the door</source>
        <translation>Tür schließen</translation>
    </message>
    <message>
        <source>The oven is not ready</source>
        <translation>Der Ofen ist nicht bereit</translation>
    </message>
    <message>
        <source>Cooking goes on once the door is closed.</source>
        <translation>Das Garen läuft weiter, sobald die Tür geschlossen ist.</translation>
    </message>
    <message>
        <source>The oven gets ready to cook. Please wait.</source>
        <translation>Der Ofen macht sich garbereit. Bitte warten.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Save the recipe</source>
        <translation>Rezept speichern</translation>
    </message>
    <message>
        <source>Tormelo %1</source>
        <translation>Tormelo %1</translation>
    </message>
    <message>
        <source>Low Temperature %1</source>
        <translation>Niedertemperatur %1</translation>
    </message>
    <message>
        <source>Delta T %1</source>
        <translation>Delta-T %1</translation>
    </message>
    <message>
        <source>Cook &amp; Hold %1</source>
        <translation>Garen &amp; Halten %1</translation>
    </message>
    <message>
        <source>Cabinet
%1</source>
        <translation>Garraum
%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ Schritt</translation>
    </message>
    <message>
        <source>Add steam</source>
        <translation>Dampf zugeben</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>Tür öffnen, Speisen einschieben und Tür schließen: Dann beginnt das Garen.</translation>
    </message>
    <message>
        <source>Choose a cooking mode</source>
        <translation>Betriebsart wählen</translation>
    </message>
</context>
<context>
    <name>CookingText</name>
    <message>
        <source>Steam</source>
        <translation>Dampf</translation>
    </message>
    <message>
        <source>Combi steam</source>
        <translation>Kombidampf</translation>
    </message>
    <message>
        <source>Convection</source>
        <translation>Heißluft</translation>
    </message>
    <message>
        <source>À la carte</source>
        <translation>À la carte</translation>
    </message>
    <message>
        <source>Banquet</source>
        <translation>Bankett</translation>
    </message>
    <message>
        <source>Plated meals</source>
        <translation>Tellergerichte</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Räuchern</translation>
    </message>
    <message>
        <source>Message, then go on</source>
        <translation>Meldung, dann weiter</translation>
    </message>
    <message>
        <source>Message, then wait</source>
        <translation>Meldung, dann warten</translation>
    </message>
    <message>
        <source>Hot smoke, steam</source>
        <translation>Heißräuchern, Dampf</translation>
    </message>
    <message>
        <source>Hot smoke, combi</source>
        <translation>Heißräuchern, Kombidampf</translation>
    </message>
    <message>
        <source>Hot smoke, convection</source>
        <translation>Heißräuchern, Heißluft</translation>
    </message>
    <message>
        <source>No mode chosen</source>
        <translation>Keine Betriebsart</translation>
    </message>
    <message>
        <source>%1 °F</source>
        <translation>%1 °F</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CookingViewController</name>
    <message>
        <source>Not loaded: a cooking is running. Stop it before you load another recipe.</source>
        <translation>Nicht geladen: Es läuft ein Garvorgang. Erst stoppen, dann ein anderes Rezept laden.</translation>
    </message>
    <message>
        <source>Continue when ready.</source>
        <translation>Weiter, sobald bereit.</translation>
    </message>
</context>
<context>
    <name>Cooldown</name>
    <message>
        <source>Cooling down</source>
        <translation>Abkühlen</translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 hours (AM/PM)</source>
        <translation>12 Stunden (AM/PM)</translation>
    </message>
    <message>
        <source>Time zone (set on the time-zone page)</source>
        <translation>Zeitzone (auf der Seite Zeitzone einzustellen)</translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Hide sensors</source>
        <translation>Sensoren ausblenden</translation>
    </message>
    <message>
        <source>Show sensors</source>
        <translation>Sensoren zeigen</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Water level high</source>
        <translation>Wasserstand hoch</translation>
    </message>
    <message>
        <source>Water level low</source>
        <translation>Wasserstand niedrig</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Garraum</translation>
    </message>
    <message>
        <source>Core probe</source>
        <translation>Kerntemperaturfühler</translation>
    </message>
    <message>
        <source>Core probe point 1</source>
        <translation>Kerntemperaturfühler Punkt 1</translation>
    </message>
    <message>
        <source>Core probe point 2</source>
        <translation>Kerntemperaturfühler Punkt 2</translation>
    </message>
    <message>
        <source>Core probe point 3</source>
        <translation>Kerntemperaturfühler Punkt 3</translation>
    </message>
    <message>
        <source>Core probe point 4</source>
        <translation>Kerntemperaturfühler Punkt 4</translation>
    </message>
    <message>
        <source>Sous-vide probe</source>
        <translation>Sous-vide-Fühler</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Boiler over-temperature</source>
        <translation>Boiler-Übertemperatur</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Collector water</source>
        <translation>Sammelwasser</translation>
    </message>
    <message>
        <source>Vedadeziva</source>
        <translation>Vedadeziva</translation>
    </message>
    <message>
        <source>Boiler heater 1</source>
        <translation>Boilerheizung 1</translation>
    </message>
    <message>
        <source>Boiler heater 2</source>
        <translation>Boilerheizung 2</translation>
    </message>
    <message>
        <source>Convection heater 1</source>
        <translation>Heißluftheizung 1</translation>
    </message>
    <message>
        <source>Convection heater 2</source>
        <translation>Heißluftheizung 2</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Räucherbox</translation>
    </message>
</context>
<context>
    <name>DemoDoorSwitch</name>
    <message>
        <source>Door Open!</source>
        <translation>Tür offen!</translation>
    </message>
    <message>
        <source>Door Closed!</source>
        <translation>Tür zu!</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSettings</name>
    <message>
        <source>Select Device Type</source>
        <translation>Gerätetyp wählen</translation>
    </message>
    <message>
        <source>Brannovale4</source>
        <translation>Brannovale4</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Brannovale Velto</source>
        <translation>Brannovale Velto</translation>
    </message>
</context>
<context>
    <name>EndedUnaskedDialog</name>
    <message>
        <source>The oven has stopped</source>
        <translation>Der Ofen hat gestoppt</translation>
    </message>
</context>
<context>
    <name>ErrorButton</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>EthernetPage</name>
    <message>
        <source>Needed for a fixed address.</source>
        <translation>Für eine feste Adresse nötig.</translation>
    </message>
    <message>
        <source>Enter a whole address, such as 192.168.1.20.</source>
        <translation>Eine vollständige Adresse eingeben, etwa 192.168.1.20.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>How the oven gets its address</source>
        <translation>Wie der Ofen seine Adresse erhält</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Automatisch (DHCP)</translation>
    </message>
    <message>
        <source>Fixed address</source>
        <translation>Feste Adresse</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Gateway (may stay empty)</source>
        <translation>Gateway (darf leer bleiben)</translation>
    </message>
    <message>
        <source>Name server (may stay empty)</source>
        <translation>Nameserver (darf leer bleiben)</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Ethernet settings saved</source>
        <translation>Ethernet-Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Ethernet settings not saved</source>
        <translation>Ethernet-Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The oven uses them from its next start.</source>
        <translation>Der Ofen verwendet sie ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>The settings could not be written. The previous ones stay in force.</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden. Die bisherigen gelten weiter.</translation>
    </message>
    <message>
        <source>Enter a netmask, such as 255.255.255.0.</source>
        <translation>Eine Netzmaske eingeben, etwa 255.255.255.0.</translation>
    </message>
</context>
<context>
    <name>ExtrasDialog</name>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eco cooking</source>
        <translation>Eco-Garen</translation>
    </message>
    <message>
        <source>Grease separation</source>
        <translation>Fettabscheidung</translation>
    </message>
    <message>
        <source>Reduced power</source>
        <translation>Reduzierte Leistung</translation>
    </message>
    <message>
        <source>Lock the step</source>
        <translation>Schritt sperren</translation>
    </message>
    <message>
        <source>Baking</source>
        <translation>Backen</translation>
    </message>
</context>
<context>
    <name>FanControl</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Speed %1 %</source>
        <translation>Drehzahl %1 %</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
</context>
<context>
    <name>FanStatus</name>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
</context>
<context>
    <name>FinalCheckLumivector</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Distance 1</source>
        <translation>Abstand 1</translation>
    </message>
    <message>
        <source>Distance 2</source>
        <translation>Abstand 2</translation>
    </message>
    <message>
        <source>Detect Level</source>
        <translation>Erkennungsstufe</translation>
    </message>
    <message>
        <source>Criteria Lighting</source>
        <translation>Kriterium Beleuchtung</translation>
    </message>
    <message>
        <source>Criteria Sharpness</source>
        <translation>Kriterium Schärfe</translation>
    </message>
    <message>
        <source>Criteria Color Red</source>
        <translation>Kriterium Farbe Rot</translation>
    </message>
    <message>
        <source>Criteria Color Green</source>
        <translation>Kriterium Farbe Grün</translation>
    </message>
    <message>
        <source>Criteria Color Blue</source>
        <translation>Kriterium Farbe Blau</translation>
    </message>
    <message>
        <source>Board Temperature</source>
        <translation>Platinentemperatur</translation>
    </message>
    <message>
        <source>Camera Temperature</source>
        <translation>Kameratemperatur</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Kamerastatus</translation>
    </message>
    <message>
        <source>AI Version</source>
        <translation>KI-Version</translation>
    </message>
    <message>
        <source>Public Version</source>
        <translation>Öffentliche Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Id: %1
Comment: %2</source>
        <translation>ID: %1
Kommentar: %2</translation>
    </message>
    <message>
        <source>CoolingFan</source>
        <translation>Kühllüfter</translation>
    </message>
    <message>
        <source>Peltier</source>
        <translation>Peltier</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Endprüfung Lumivector</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Check Image</source>
        <translation>Bild prüfen</translation>
    </message>
</context>
<context>
    <name>FinalCheckQXViewController</name>
    <message>
        <source>No USB found! Log Ignored</source>
        <translation>Kein USB-Stick gefunden! Protokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>Log Export Failed! Log Kept</source>
        <translation>Protokoll-Export fehlgeschlagen! Protokoll behalten</translation>
    </message>
    <message>
        <source>Log Exported</source>
        <translation>Protokoll exportiert</translation>
    </message>
</context>
<context>
    <name>FinishedPanel</name>
    <message>
        <source>Retherm finished</source>
        <translation>Regenerieren beendet</translation>
    </message>
    <message>
        <source>Cooking finished</source>
        <translation>Garen beendet</translation>
    </message>
    <message>
        <source>Take the food out. Opening the door confirms as well.</source>
        <translation>Speisen entnehmen. Das Öffnen der Tür bestätigt ebenfalls.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GasStatus</name>
    <message>
        <source>ErrorMessage</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>IgnitionAttempts</source>
        <translation>Zündversuche</translation>
    </message>
    <message>
        <source>CurrentFanSpeed</source>
        <translation>Aktuelle Gebläsedrehzahl</translation>
    </message>
    <message>
        <source>CurrentRequestedFanSpeed</source>
        <translation>Angeforderte Gebläsedrehzahl</translation>
    </message>
    <message>
        <source>IonisationCurrent</source>
        <translation>Ionisationsstrom</translation>
    </message>
    <message>
        <source>NoOfIgnitions</source>
        <translation>Anzahl Zündungen</translation>
    </message>
    <message>
        <source>TotalErrors</source>
        <translation>Fehler gesamt</translation>
    </message>
    <message>
        <source>BurnerActive</source>
        <translation>Brenner aktiv</translation>
    </message>
    <message>
        <source>BurnerAvailable</source>
        <translation>Brenner verfügbar</translation>
    </message>
    <message>
        <source>CommunicationRetries</source>
        <translation>Kommunikationswiederholungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>GasStatusViewController</name>
    <message>
        <source>HeatDemand</source>
        <translation>Wärmeanforderung</translation>
    </message>
    <message>
        <source>FlameOn</source>
        <translation>Flamme an</translation>
    </message>
    <message>
        <source>FaultPending</source>
        <translation>Störung anstehend</translation>
    </message>
</context>
<context>
    <name>HubPage</name>
    <message>
        <source>Not available in this version</source>
        <translation>In dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImageSelectionScreen</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pictures on the USB stick</source>
        <translation>Bilder auf dem USB-Stick</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>No pictures on the USB stick.</source>
        <translation>Keine Bilder auf dem USB-Stick.</translation>
    </message>
    <message>
        <source>No pictures.</source>
        <translation>Keine Bilder.</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Dieses Bild verwenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Panel software</source>
        <translation>Bedienfeld-Software</translation>
    </message>
    <message>
        <source>Control board software</source>
        <translation>Software der Steuerplatine</translation>
    </message>
    <message>
        <source>Software package</source>
        <translation>Softwarepaket</translation>
    </message>
    <message>
        <source>Skyvantor cloud agent</source>
        <translation>Skyvantor-Cloud-Agent</translation>
    </message>
    <message>
        <source>Device interface</source>
        <translation>Geräteschnittstelle</translation>
    </message>
    <message>
        <source>Cleaning profiles</source>
        <translation>Reinigungsprofile</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Cloud registration token</source>
        <translation>Cloud-Registrierungstoken</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>SM Software Version</source>
        <translation>SM-Softwareversion</translation>
    </message>
</context>
<context>
    <name>InputComponent</name>
    <message>
        <source>Vedadeziva In</source>
        <translation>Vedadeziva Ein</translation>
    </message>
    <message>
        <source>Door NO</source>
        <translation>Tür Schließer</translation>
    </message>
    <message>
        <source>Door NC</source>
        <translation>Tür Öffner</translation>
    </message>
    <message>
        <source>Door Venting NO</source>
        <translation>Türentlüftung Schließer</translation>
    </message>
    <message>
        <source>Door Venting NC</source>
        <translation>Türentlüftung Öffner</translation>
    </message>
    <message>
        <source>Oven Pressure Switch</source>
        <translation>Druckschalter Ofen</translation>
    </message>
    <message>
        <source>Cleaning Pressure Switch</source>
        <translation>Druckschalter Reinigung</translation>
    </message>
    <message>
        <source>Main Contactor Sense</source>
        <translation>Rückmeldung Hauptschütz</translation>
    </message>
    <message>
        <source>Gas Pressure Switch</source>
        <translation>Gasdruckschalter</translation>
    </message>
    <message>
        <source>Main Switch Off</source>
        <translation>Hauptschalter aus</translation>
    </message>
    <message>
        <source>Oven Temperature Limits</source>
        <translation>Temperaturbegrenzer Ofen</translation>
    </message>
    <message>
        <source>Exhaust Temperature Limiter</source>
        <translation>Temperaturbegrenzer Abluft</translation>
    </message>
    <message>
        <source>Spare Opto 1</source>
        <translation>Reserve Opto 1</translation>
    </message>
    <message>
        <source>Spare Opto 2</source>
        <translation>Reserve Opto 2</translation>
    </message>
    <message>
        <source>Line Monitor</source>
        <translation>Netzüberwachung</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Water Level High</source>
        <translation>Wasserstand hoch</translation>
    </message>
    <message>
        <source>Water Level Low</source>
        <translation>Wasserstand niedrig</translation>
    </message>
    <message>
        <source>Spare 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>Spare 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Wasseraufbereitung</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Flowmeter</source>
        <translation>Durchflussmesser</translation>
    </message>
    <message>
        <source>Watervolume</source>
        <translation>Wassermenge</translation>
    </message>
</context>
<context>
    <name>InputOutput</name>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>Ein-/Ausgänge</translation>
    </message>
</context>
<context>
    <name>KeyPadDialogBody</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>qwertzuiopüß</translation>
    </message>
    <message>
        <source>asdfghjkl;&apos;</source>
        <translation>asdfghjklöä</translation>
    </message>
    <message>
        <source>zxcvbnm,.  </source>
        <translation>yxcvbnm,.- </translation>
    </message>
    <message>
        <source>QWERTYUIOP{}</source>
        <translation>QWERTZUIOPÜ?</translation>
    </message>
    <message>
        <source>ASDFGHJKL:&quot;</source>
        <translation>ASDFGHJKLÖÄ</translation>
    </message>
    <message>
        <source>ZXCVBNM&lt;&gt;  </source>
        <translation>YXCVBNM;:_ </translation>
    </message>
    <message>
        <source>1234567890  </source>
        <translation>1234567890  </translation>
    </message>
    <message>
        <source>!?&quot;#*      </source>
        <translation>!?&quot;#*§€&amp;@  </translation>
    </message>
    <message>
        <source>           </source>
        <translation>           </translation>
    </message>
</context>
<context>
    <name>KeyboardFullText</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>No translations are installed.</source>
        <translation>Es sind keine Übersetzungen installiert.</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>Load the oven</source>
        <translation>Ofen beschicken</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>Tür öffnen, Speisen einschieben und Tür schließen: Dann beginnt das Garen.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt starten</translation>
    </message>
</context>
<context>
    <name>LogbookPage</name>
    <message>
        <source>Export log file successful</source>
        <translation>Protokolldatei exportiert</translation>
    </message>
    <message>
        <source>Export log file failed</source>
        <translation>Export der Protokolldatei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logbuch</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the logs.</source>
        <translation>Kein USB-Stick gefunden. Einen einstecken, um die Protokolle zu übernehmen.</translation>
    </message>
    <message>
        <source>The logs are written to the USB stick.</source>
        <translation>Die Protokolle werden auf den USB-Stick geschrieben.</translation>
    </message>
    <message>
        <source>HACCP</source>
        <translation>HACCP</translation>
    </message>
    <message>
        <source>Export HACCP successful</source>
        <translation>HACCP exportiert</translation>
    </message>
    <message>
        <source>Export HACCP failed</source>
        <translation>HACCP-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>There is no error log to export.</source>
        <translation>Es gibt kein Fehlerprotokoll zum Exportieren.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Falscher Code. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>This code does not open this screen.</source>
        <translation>Dieser Code öffnet diese Seite nicht.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Save a picture of this screen to the USB stick?</source>
        <translation>Ein Bild dieser Seite auf dem USB-Stick speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Resuming... Please Wait</source>
        <translation>Wird fortgesetzt … Bitte warten</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Cookbook</source>
        <translation>Kochbuch</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Brannovale Velto</source>
        <translation>Brannovale Velto</translation>
    </message>
    <message>
        <source>Brannovale4</source>
        <translation>Brannovale4</translation>
    </message>
    <message>
        <source>Recipe editor</source>
        <translation>Rezepteditor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>Meldung, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>This is the last step: Stop ends the cooking.</source>
        <translation>Dies ist der letzte Schritt: Stopp beendet das Garen.</translation>
    </message>
    <message>
        <source>The oven waits until you go on.</source>
        <translation>Der Ofen wartet, bis Sie fortfahren.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ModelIdPage</name>
    <message>
        <source>Model ids</source>
        <translation>Modellkennungen</translation>
    </message>
    <message>
        <source>No recipe</source>
        <translation>Kein Rezept</translation>
    </message>
    <message>
        <source>No model ids are known yet.</source>
        <translation>Noch keine Modellkennungen bekannt.</translation>
    </message>
</context>
<context>
    <name>MoviesPage</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>There are no videos on the panel.</source>
        <translation>Auf dem Bedienfeld sind keine Videos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Really Delete Movie?</source>
        <translation>Video wirklich löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NameAndImageSelection</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NewProgramDialog</name>
    <message>
        <source>New program</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name of the program</source>
        <translation>Name des Programms</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OpenDoorDialog</name>
    <message>
        <source>Please close the door</source>
        <translation>Bitte Tür schließen</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>Bitte Tür öffnen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>OperatingSettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>Betriebseinstellungen</translation>
    </message>
    <message>
        <source>There are no operating settings for your access level.</source>
        <translation>Für Ihre Zugangsstufe gibt es keine Betriebseinstellungen.</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Garen</translation>
    </message>
    <message>
        <source>Cooldown / Preheat</source>
        <translation>Abkühlen / Vorheizen</translation>
    </message>
    <message>
        <source>Nebrovar</source>
        <translation>Nebrovar</translation>
    </message>
    <message>
        <source>Vellicor</source>
        <translation>Vellicor</translation>
    </message>
    <message>
        <source>Tormelo</source>
        <translation>Tormelo</translation>
    </message>
    <message>
        <source>Retherm</source>
        <translation>Regenerieren</translation>
    </message>
    <message>
        <source>Sprindo</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Automated Cooking</source>
        <translation>Automatisches Garen</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Wasseraufbereitung</translation>
    </message>
    <message>
        <source>Steam Generation</source>
        <translation>Dampferzeugung</translation>
    </message>
    <message>
        <source>Collector Box</source>
        <translation>Sammelbehälter</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <source>Food Safety</source>
        <translation>Lebensmittelsicherheit</translation>
    </message>
    <message>
        <source>Core Temperatute Probe</source>
        <translation>Kerntemperaturfühler</translation>
    </message>
    <message>
        <source>Aux Fan</source>
        <translation>Zusatzlüfter</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Extraction Hood</source>
        <translation>Abzugshaube</translation>
    </message>
    <message>
        <source>Vapor Condensation</source>
        <translation>Wrasenkondensation</translation>
    </message>
    <message>
        <source>Grease Separation</source>
        <translation>Fettabscheidung</translation>
    </message>
    <message>
        <source>Signal Tower</source>
        <translation>Signalsäule</translation>
    </message>
    <message>
        <source>Steam Protect</source>
        <translation>Dampfschutz</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Gas Burner</source>
        <translation>Gasbrenner</translation>
    </message>
    <message>
        <source>Gas Settings</source>
        <translation>Gaseinstellungen</translation>
    </message>
    <message>
        <source>Heat Sink</source>
        <translation>Kühlkörper</translation>
    </message>
    <message>
        <source>Skyvantor</source>
        <translation>Skyvantor</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>OutputComponent</name>
    <message>
        <source>Vedadeziva</source>
        <translation>Vedadeziva</translation>
    </message>
    <message>
        <source>SmokerHeater</source>
        <translation>Räucherheizung</translation>
    </message>
    <message>
        <source>BurnerFan</source>
        <translation>Brennergebläse</translation>
    </message>
    <message>
        <source>Reserved1</source>
        <translation>Reserviert 1</translation>
    </message>
    <message>
        <source>DehumidificationFlap</source>
        <translation>Entfeuchtungsklappe</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>Kondensatorwasserventil</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>Boilerfüllventil</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Einspritzung</translation>
    </message>
    <message>
        <source>Reserved2</source>
        <translation>Reserviert 2</translation>
    </message>
    <message>
        <source>Spare1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>Spare2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>Neutralisiererpumpe</translation>
    </message>
    <message>
        <source>DetergentPump</source>
        <translation>Reinigerpumpe</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>Umwälzpumpe</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>Spülpumpe</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>Ablaufpumpe</translation>
    </message>
    <message>
        <source>ExtractionHoodLow</source>
        <translation>Abzugshaube niedrig</translation>
    </message>
    <message>
        <source>ExtractionHoodHigh</source>
        <translation>Abzugshaube hoch</translation>
    </message>
    <message>
        <source>SignalTowerGreen</source>
        <translation>Signalsäule grün</translation>
    </message>
    <message>
        <source>SignalTowerYellow</source>
        <translation>Signalsäule gelb</translation>
    </message>
    <message>
        <source>SignalTowerRed</source>
        <translation>Signalsäule rot</translation>
    </message>
    <message>
        <source>SignalTowerBuzzer</source>
        <translation>Signalsäule Summer</translation>
    </message>
    <message>
        <source>Spare24V1</source>
        <translation>Reserve 24 V 1</translation>
    </message>
    <message>
        <source>Spare24V2</source>
        <translation>Reserve 24 V 2</translation>
    </message>
    <message>
        <source>OvenHeatSink</source>
        <translation>Kühlkörper Ofen</translation>
    </message>
    <message>
        <source>BoilerHeatSink</source>
        <translation>Kühlkörper Boiler</translation>
    </message>
    <message>
        <source>CoolingFans</source>
        <translation>Kühllüfter</translation>
    </message>
    <message>
        <source>DoorMechanism</source>
        <translation>Türmechanik</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>Heißluft 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>Heißluft 2</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>Boiler 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>Boiler 2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
</context>
<context>
    <name>OvenConfigModel</name>
    <message>
        <source>ERDGAS G20 20MBAR NGN 1000PA</source>
        <translation>ERDGAS G20 20MBAR NGN 1000PA</translation>
    </message>
    <message>
        <source>ERDGAS G25 25MBAR</source>
        <translation>ERDGAS G25 25MBAR</translation>
    </message>
    <message>
        <source>FLUESSIGGAS 50MBAR</source>
        <translation>FLÜSSIGGAS 50MBAR</translation>
    </message>
    <message>
        <source>LPG 29 37 50MBAR</source>
        <translation>LPG 29 37 50MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS 17MBAR</source>
        <translation>ERDGAS 17MBAR</translation>
    </message>
    <message>
        <source>PROPANE LPGE 27MBAR</source>
        <translation>PROPAN LPGE 27MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS NGN 1000PA</source>
        <translation>ERDGAS NGN 1000PA</translation>
    </message>
    <message>
        <source>PROPANE LPGX 2750PA</source>
        <translation>PROPAN LPGX 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS 13A 1960PA</source>
        <translation>ERDGAS 13A 1960PA</translation>
    </message>
    <message>
        <source>PROPANE LPGP 2750PA</source>
        <translation>PROPAN LPGP 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS KOREA</source>
        <translation>ERDGAS KOREA</translation>
    </message>
    <message>
        <source>PROPANE KOREA</source>
        <translation>PROPAN KOREA</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Hanning</translation>
    </message>
    <message>
        <source>Brevante?</source>
        <translation>Brevante?</translation>
    </message>
    <message>
        <source>AC_1N_100V_50HZ_60HZ</source>
        <translation>AC_1N_100V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_1N_220V_240V_50HZ_60HZ</source>
        <translation>AC_1N_220V_240V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_1N_110V_120V_60HZ</source>
        <translation>AC_1N_110V_120V_60HZ</translation>
    </message>
    <message>
        <source>AC_3N_400V_50HZ_60HZ</source>
        <translation>AC_3N_400V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_3_200V_50HZ_60HZ</source>
        <translation>AC_3_200V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_3_200V_240V_50HZ_60HZ</source>
        <translation>AC_3_200V_240V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_3_400V_50HZ_60HZ</source>
        <translation>AC_3_400V_50HZ_60HZ</translation>
    </message>
    <message>
        <source>AC_3_440V_60HZ</source>
        <translation>AC_3_440V_60HZ</translation>
    </message>
    <message>
        <source>AC_3_480V_60HZ</source>
        <translation>AC_3_480V_60HZ</translation>
    </message>
    <message>
        <source>AC_3_208V_240V_60HZ</source>
        <translation>AC_3_208V_240V_60HZ</translation>
    </message>
    <message>
        <source>AC_3_440V_480V_60HZ</source>
        <translation>AC_3_440V_480V_60HZ</translation>
    </message>
</context>
<context>
    <name>OvenConfigPage</name>
    <message>
        <source>Oven Configuration</source>
        <translation>Ofenkonfiguration</translation>
    </message>
    <message>
        <source>Oven size</source>
        <translation>Ofengröße</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Beheizung</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Steam generation</source>
        <translation>Dampferzeugung</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Einspritzung</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Räucherbox</translation>
    </message>
    <message>
        <source>Basic variant</source>
        <translation>Grundausführung</translation>
    </message>
    <message>
        <source>Compact edition</source>
        <translation>Kompaktausführung</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>Einschübe</translation>
    </message>
</context>
<context>
    <name>OvenUseNotices</name>
    <message>
        <source>A cleaning is running. You can cook once it has ended.</source>
        <translation>Es läuft eine Reinigung. Garen ist erst nach ihrem Ende möglich.</translation>
    </message>
    <message>
        <source>A cooking is running. End it before you start a cleaning.</source>
        <translation>Es läuft ein Garvorgang. Erst beenden, dann die Reinigung starten.</translation>
    </message>
    <message>
        <source>The cleaning has ended. Confirm its end, then you can cook.</source>
        <translation>Die Reinigung ist beendet. Bestätigen Sie ihr Ende, dann ist Garen möglich.</translation>
    </message>
</context>
<context>
    <name>PanelDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PasswordInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reenter Password</source>
        <translation>Passwort wiederholen</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Falscher Code. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The codes differ. Enter the new code again.</source>
        <translation>Die Codes stimmen nicht überein. Den neuen Code erneut eingeben.</translation>
    </message>
    <message>
        <source>The code could not be changed.</source>
        <translation>Der Code konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Enter the current manager code.</source>
        <translation>Den aktuellen Manager-Code eingeben.</translation>
    </message>
    <message>
        <source>Enter the new manager code. Leave it empty to use no code.</source>
        <translation>Neuen Manager-Code eingeben. Leer lassen: kein Code.</translation>
    </message>
    <message>
        <source>Enter the new manager code again.</source>
        <translation>Den neuen Manager-Code erneut eingeben.</translation>
    </message>
    <message>
        <source>The manager code has been removed.</source>
        <translation>Der Manager-Code wurde entfernt.</translation>
    </message>
    <message>
        <source>The manager code has been changed.</source>
        <translation>Der Manager-Code wurde geändert.</translation>
    </message>
    <message>
        <source>Current code</source>
        <translation>Aktueller Code</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PlenvariumViewController</name>
    <message>
        <source>Cookbook (*%1)</source>
        <translation>Kochbuch (*%1)</translation>
    </message>
    <message>
        <source>Protected Cookbook (*%1)</source>
        <translation>Geschütztes Kochbuch (*%1)</translation>
    </message>
    <message>
        <source>morvaKey Cookbook (*%1)</source>
        <translation>morvaKey-Kochbuch (*%1)</translation>
    </message>
    <message>
        <source>CSV (*%1)</source>
        <translation>CSV (*%1)</translation>
    </message>
    <message>
        <source>Open Cookbook</source>
        <translation>Kochbuch öffnen</translation>
    </message>
    <message>
        <source>The cookbook &quot;%1&quot; could not be opened.</source>
        <translation>Das Kochbuch „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save Cookbook</source>
        <translation>Kochbuch speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>„%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>The cookbook could not be saved as &quot;%1&quot;.</source>
        <translation>Das Kochbuch konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PrestepPanel</name>
    <message>
        <source>Cooling down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>The cabinet has reached %1 and holds it until the oven is loaded.</source>
        <translation>Der Garraum hat %1 erreicht und hält die Temperatur, bis der Ofen beschickt ist.</translation>
    </message>
    <message>
        <source>The cabinet cools down to %1. Keep the door open.</source>
        <translation>Der Garraum kühlt auf %1 ab. Tür offen lassen.</translation>
    </message>
    <message>
        <source>The cabinet heats up to %1. Keep the door closed.</source>
        <translation>Der Garraum heizt auf %1 auf. Tür geschlossen halten.</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>Garraum</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Hold for</source>
        <translation>Halten für</translation>
    </message>
    <message>
        <source>Skip the cool-down</source>
        <translation>Abkühlen überspringen</translation>
    </message>
    <message>
        <source>Skip the preheat</source>
        <translation>Vorheizen überspringen</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Forced rinse</source>
        <translation>Zwangsspülung</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Reinigung beendet</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Reinigung läuft</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</source>
        <translation>Reiniger wird aus dem Garraum gespült. Das kann nicht gestoppt werden.</translation>
    </message>
    <message>
        <source>Leave the door open until the oven has cooled down.</source>
        <translation>Tür offen lassen, bis der Ofen abgekühlt ist.</translation>
    </message>
    <message>
        <source>This part of the cleaning cannot be stopped.</source>
        <translation>Dieser Teil der Reinigung kann nicht gestoppt werden.</translation>
    </message>
    <message>
        <source>This screen stays until the cleaning allows leaving it.</source>
        <translation>Dieser Bildschirm bleibt, bis die Reinigung das Verlassen erlaubt.</translation>
    </message>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>Meldung, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Retherming, step %1 of %2</source>
        <translation>Regenerieren, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Cooking, step %1 of %2</source>
        <translation>Garen, Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>Kerntemperatur</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Bis zum Stopp</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>Garraum</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>Dieser Schritt</translation>
    </message>
    <message>
        <source>Change this step</source>
        <translation>Diesen Schritt ändern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>The oven has not shown the stop yet. The panel keeps telling it to stop.</source>
        <translation>Der Ofen zeigt den Stopp noch nicht an. Das Bedienfeld teilt ihm weiter mit, zu stoppen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough water</source>
        <translation>Nicht genug Wasser</translation>
    </message>
    <message>
        <source>Boiler calcification error</source>
        <translation>Fehler Boilerverkalkung</translation>
    </message>
    <message>
        <source>Temp. Electrical area too high</source>
        <translation>Temperatur im Elektroraum zu hoch</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Lüfterfehler</translation>
    </message>
    <message>
        <source>Burners not powered, Burner relay is off</source>
        <translation>Brenner ohne Strom, Brennerrelais aus</translation>
    </message>
    <message>
        <source>Gas error</source>
        <translation>Gasfehler</translation>
    </message>
    <message>
        <source>Water Treatment Error</source>
        <translation>Fehler Wasseraufbereitung</translation>
    </message>
    <message>
        <source>Oven sensor failure</source>
        <translation>Garraumfühler defekt</translation>
    </message>
    <message>
        <source>CTC error</source>
        <translation>Fehler Kerntemperaturfühler</translation>
    </message>
    <message>
        <source>Boiler sensor error</source>
        <translation>Fehler Boilerfühler</translation>
    </message>
    <message>
        <source>Boiler sensor overtemperature</source>
        <translation>Übertemperatur Boilerfühler</translation>
    </message>
    <message>
        <source>Bypass sensor error</source>
        <translation>Fehler Bypassfühler</translation>
    </message>
    <message>
        <source>Bypass sensor overtemperature</source>
        <translation>Übertemperatur Bypassfühler</translation>
    </message>
    <message>
        <source>collector box sensor error</source>
        <translation>Fehler Fühler Sammelbehälter</translation>
    </message>
    <message>
        <source>collector box sensor overtemperature</source>
        <translation>Übertemperatur Fühler Sammelbehälter</translation>
    </message>
    <message>
        <source>STP boiler error</source>
        <translation>Fehler STB Boiler</translation>
    </message>
    <message>
        <source>STP boiler overtemperature</source>
        <translation>Übertemperatur STB Boiler</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor Error</source>
        <translation>Fehler Fühler Wrasenreduzierung</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor over temperature</source>
        <translation>Übertemperatur Fühler Wrasenreduzierung</translation>
    </message>
    <message>
        <source>No temperature decrease</source>
        <translation>Keine Temperaturabnahme</translation>
    </message>
    <message>
        <source>Convection heat sink probe error</source>
        <translation>Fehler Kühlkörperfühler Heißluft</translation>
    </message>
    <message>
        <source>Convection heat sink overtemperature</source>
        <translation>Übertemperatur Kühlkörper Heißluft</translation>
    </message>
    <message>
        <source>Boiler heat sink probe error</source>
        <translation>Fehler Kühlkörperfühler Boiler</translation>
    </message>
    <message>
        <source>Boiler heat sink overtemperature</source>
        <translation>Übertemperatur Kühlkörper Boiler</translation>
    </message>
    <message>
        <source>Drain Temp. Sensor error</source>
        <translation>Fehler Ablauftemperaturfühler</translation>
    </message>
    <message>
        <source>Overtemperature drain</source>
        <translation>Übertemperatur Ablauf</translation>
    </message>
    <message>
        <source>Safety Temp Limiter has tripped</source>
        <translation>Sicherheitstemperaturbegrenzer hat ausgelöst</translation>
    </message>
    <message>
        <source>Boiler heating error</source>
        <translation>Fehler Boilerheizung</translation>
    </message>
    <message>
        <source>Boiler pump error</source>
        <translation>Fehler Boilerpumpe</translation>
    </message>
    <message>
        <source>Drain pump error</source>
        <translation>Fehler Ablaufpumpe</translation>
    </message>
    <message>
        <source>Detergent pump error</source>
        <translation>Fehler Reinigerpumpe</translation>
    </message>
    <message>
        <source>Neutralizer pump error</source>
        <translation>Fehler Neutralisiererpumpe</translation>
    </message>
    <message>
        <source>Circulation pump error</source>
        <translation>Fehler Umwälzpumpe</translation>
    </message>
    <message>
        <source>Cleaning: Steam error</source>
        <translation>Reinigung: Dampffehler</translation>
    </message>
    <message>
        <source>Cleaning: pressure switch error</source>
        <translation>Reinigung: Fehler Druckschalter</translation>
    </message>
    <message>
        <source>Pressure switch error</source>
        <translation>Fehler Druckschalter</translation>
    </message>
    <message>
        <source>Main Contactor error</source>
        <translation>Fehler Hauptschütz</translation>
    </message>
    <message>
        <source>Door contact error</source>
        <translation>Fehler Türkontakt</translation>
    </message>
    <message>
        <source>Grease separator malfunction (floater switch)</source>
        <translation>Störung Fettabscheider (Schwimmerschalter)</translation>
    </message>
    <message>
        <source>Grease separator malfunction (grease pump)</source>
        <translation>Störung Fettabscheider (Fettpumpe)</translation>
    </message>
    <message>
        <source>ID error</source>
        <translation>ID-Fehler</translation>
    </message>
    <message>
        <source>Cooking mode error</source>
        <translation>Fehler Garmodus</translation>
    </message>
    <message>
        <source>PM Error</source>
        <translation>PM-Fehler</translation>
    </message>
    <message>
        <source>PM Error configuration</source>
        <translation>PM-Fehler Konfiguration</translation>
    </message>
    <message>
        <source>PM Error tunables</source>
        <translation>PM-Fehler Parameter</translation>
    </message>
    <message>
        <source>FRAM Error</source>
        <translation>FRAM-Fehler</translation>
    </message>
    <message>
        <source>FRAM error configuration</source>
        <translation>FRAM-Fehler Konfiguration</translation>
    </message>
    <message>
        <source>FRAM error tunables</source>
        <translation>FRAM-Fehler Parameter</translation>
    </message>
    <message>
        <source>PM Error statistics</source>
        <translation>PM-Fehler Statistik</translation>
    </message>
    <message>
        <source>FRAM error statistics</source>
        <translation>FRAM-Fehler Statistik</translation>
    </message>
    <message>
        <source>PM Timeout</source>
        <translation>PM-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>FRAM Timeout</source>
        <translation>FRAM-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>PM Error App Info</source>
        <translation>PM-Fehler App-Info</translation>
    </message>
    <message>
        <source>FRAM Error App Info</source>
        <translation>FRAM-Fehler App-Info</translation>
    </message>
    <message>
        <source>SD Init error</source>
        <translation>SD-Fehler Initialisierung</translation>
    </message>
    <message>
        <source>SD bad sector read error</source>
        <translation>SD-Lesefehler defekter Sektor</translation>
    </message>
    <message>
        <source>SD bad partition</source>
        <translation>SD-Partition fehlerhaft</translation>
    </message>
    <message>
        <source>SD not formatted</source>
        <translation>SD nicht formatiert</translation>
    </message>
    <message>
        <source>SD FAT32 error</source>
        <translation>SD-FAT32-Fehler</translation>
    </message>
    <message>
        <source>SD bad cache read</source>
        <translation>SD-Fehler Cache-Lesen</translation>
    </message>
    <message>
        <source>SD write error</source>
        <translation>SD-Schreibfehler</translation>
    </message>
    <message>
        <source>SD size not supported</source>
        <translation>SD-Größe nicht unterstützt</translation>
    </message>
    <message>
        <source>SD too many files open</source>
        <translation>SD: zu viele offene Dateien</translation>
    </message>
    <message>
        <source>SD invalid filename</source>
        <translation>SD: ungültiger Dateiname</translation>
    </message>
    <message>
        <source>SD invalid argument</source>
        <translation>SD: ungültiges Argument</translation>
    </message>
    <message>
        <source>SD file not found</source>
        <translation>SD: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>SD read only</source>
        <translation>SD schreibgeschützt</translation>
    </message>
    <message>
        <source>SD disk full</source>
        <translation>SD voll</translation>
    </message>
    <message>
        <source>SD erase fail</source>
        <translation>SD-Löschfehler</translation>
    </message>
    <message>
        <source>IO Error</source>
        <translation>E/A-Fehler</translation>
    </message>
    <message>
        <source>System health check error</source>
        <translation>Fehler Systemprüfung</translation>
    </message>
    <message>
        <source>Communication lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <source>UI&lt;--&gt;SIB mismatch error</source>
        <translation>Fehler UI&lt;--&gt;SIB passen nicht zusammen</translation>
    </message>
    <message>
        <source>Output components mismatch error</source>
        <translation>Fehler Ausgangskomponenten passen nicht</translation>
    </message>
    <message>
        <source>Added for demo purposes only</source>
        <translation>Nur zu Vorführzwecken</translation>
    </message>
    <message>
        <source>Lumivector Module Overtemperature</source>
        <translation>Lumivector-Modul Übertemperatur</translation>
    </message>
    <message>
        <source>Lumivector Brightness Problem</source>
        <translation>Lumivector Helligkeitsproblem</translation>
    </message>
    <message>
        <source>Lumivector Camera Sharpness Problem</source>
        <translation>Lumivector Kameraschärfe-Problem</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 1 Error</source>
        <translation>Lumivector Fehler Abstandssensor 1</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 2 Error</source>
        <translation>Lumivector Fehler Abstandssensor 2</translation>
    </message>
    <message>
        <source>Lumivector Camera Overtemperature</source>
        <translation>Lumivector Kamera Übertemperatur</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; Lumivector</source>
        <translation>Kommunikationsfehler TavelGrip &lt;-&gt; Lumivector</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; www</source>
        <translation>Kommunikationsfehler TavelGrip &lt;-&gt; www</translation>
    </message>
    <message>
        <source>Communication Error Lumivector &lt;-&gt; www</source>
        <translation>Kommunikationsfehler Lumivector &lt;-&gt; www</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reminders on</source>
        <translation>Erinnerungen ein</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Erinnerungen aus</translation>
    </message>
    <message>
        <source>Touch to switch.</source>
        <translation>Zum Umschalten antippen.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Reminders from</source>
        <translation>Erinnerungen ab</translation>
    </message>
    <message>
        <source>Cleaning due at</source>
        <translation>Reinigung fällig um</translation>
    </message>
    <message>
        <source>The due time is not after the first reminder: only the final warning comes.</source>
        <translation>Die Fälligkeit liegt nicht nach der ersten Erinnerung: Es kommt nur die letzte Warnung.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <translation>Erinnern alle</translation>
    </message>
</context>
<context>
    <name>ScheduledCleaningDialog</name>
    <message>
        <source>Scheduled cleaning</source>
        <translation>Geplante Reinigung</translation>
    </message>
    <message>
        <source>Scheduled for %1</source>
        <translation>Geplant für %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>Oven configuration</source>
        <translation>Ofenkonfiguration</translation>
    </message>
    <message>
        <source>Model, equipment and options of this oven</source>
        <translation>Modell, Ausstattung und Optionen dieses Ofens</translation>
    </message>
    <message>
        <source>Tunable parameters</source>
        <translation>Einstellbare Parameter</translation>
    </message>
    <message>
        <source>Limits and settings of the control board</source>
        <translation>Grenzwerte und Einstellungen der Steuerplatine</translation>
    </message>
    <message>
        <source>Sensor read-out</source>
        <translation>Sensoranzeige</translation>
    </message>
    <message>
        <source>Live inputs, temperatures and outputs</source>
        <translation>Eingänge, Temperaturen und Ausgänge live</translation>
    </message>
    <message>
        <source>Reset Tunable Parameters</source>
        <translation>Parameter zurücksetzen</translation>
    </message>
    <message>
        <source>Set every tunable parameter of the control board to its default</source>
        <translation>Jeden Parameter der Steuerplatine auf seinen Standardwert setzen</translation>
    </message>
    <message>
        <source>All tunable parameters of the control board are set to their defaults. The values set now are lost.</source>
        <translation>Alle Parameter der Steuerplatine werden auf ihre Standardwerte gesetzt. Die jetzt eingestellten Werte gehen verloren.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Resetting Tunable Parameters to Defaults</source>
        <translation>Parameter werden auf Standardwerte zurückgesetzt</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>Ein-/Ausgänge</translation>
    </message>
    <message>
        <source>Switch outputs and fans, read inputs and temperatures, flush the boiler</source>
        <translation>Ausgänge und Lüfter schalten, Eingänge und Temperaturen lesen, Boiler spülen</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>Visuelle Diagnose</translation>
    </message>
    <message>
        <source>The oven&apos;s scheme, live, with outputs run while held</source>
        <translation>Schema des Ofens, live; Ausgänge laufen, solange sie gehalten werden</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Lüfterstatus</translation>
    </message>
    <message>
        <source>Status words of the two chamber fan drives</source>
        <translation>Statuswörter der beiden Garraum-Lüfterantriebe</translation>
    </message>
    <message>
        <source>Steam Burner</source>
        <translation>Dampfbrenner</translation>
    </message>
    <message>
        <source>Status words of the gas burner of the steam generator</source>
        <translation>Statuswörter des Gasbrenners des Dampferzeugers</translation>
    </message>
    <message>
        <source>Convection Burner 1</source>
        <translation>Heißluftbrenner 1</translation>
    </message>
    <message>
        <source>Status words of the first convection gas burner</source>
        <translation>Statuswörter des ersten Heißluft-Gasbrenners</translation>
    </message>
    <message>
        <source>Convection Burner 2</source>
        <translation>Heißluftbrenner 2</translation>
    </message>
    <message>
        <source>Status words of the second convection gas burner</source>
        <translation>Statuswörter des zweiten Heißluft-Gasbrenners</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Endprüfung Lumivector</translation>
    </message>
    <message>
        <source>End-of-line check of the camera module</source>
        <translation>Endprüfung des Kameramoduls</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Every configuration word and flag of the control board</source>
        <translation>Alle Konfigurationswörter und -bits der Steuerplatine</translation>
    </message>
</context>
<context>
    <name>ServiceViewController</name>
    <message>
        <source>Oven Temperature too high!</source>
        <translation>Ofentemperatur zu hoch!</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>That is not a number. The setting keeps its value.</source>
        <translation>Das ist keine Zahl. Die Einstellung behält ihren Wert.</translation>
    </message>
</context>
<context>
    <name>SettingsListPage</name>
    <message>
        <source>There are no settings here for your access level.</source>
        <translation>Für Ihre Zugangsstufe gibt es hier keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Alarm sounds, their volume and how long they play</source>
        <translation>Signaltöne, ihre Lautstärke und wie lange sie klingen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Play or delete the videos on the panel</source>
        <translation>Videos auf dem Bedienfeld abspielen oder löschen</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Set, change or remove the kitchen manager&apos;s code</source>
        <translation>Den Code des Managers setzen, ändern oder entfernen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the panel</source>
        <translation>Die Sprache des Bedienfelds</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Set the clock, 24 or 12 hours</source>
        <translation>Die Uhr stellen, 24 oder 12 Stunden</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Where the oven is, for its local time</source>
        <translation>Wo der Ofen steht, für seine Ortszeit</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable network: automatic or fixed address</source>
        <translation>Kabelnetz: automatische oder feste Adresse</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on or off, join a network</source>
        <translation>WLAN ein- oder ausschalten, einem Netz beitreten</translation>
    </message>
    <message>
        <source>Cookbooks</source>
        <translation>Kochbücher</translation>
    </message>
    <message>
        <source>Use, create or delete a cookbook file</source>
        <translation>Eine Kochbuchdatei verwenden, anlegen oder löschen</translation>
    </message>
    <message>
        <source>Model ids</source>
        <translation>Modellkennungen</translation>
    </message>
    <message>
        <source>Which recipe answers to which model id</source>
        <translation>Welches Rezept zu welcher Modellkennung gehört</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>For service technicians: oven configuration, tunable parameters, sensors</source>
        <translation>Für Servicetechniker: Ofenkonfiguration, Parameter, Sensoren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>The programs and extras the cleaning screen offers</source>
        <translation>Programme und Extras des Reinigungsbildschirms</translation>
    </message>
    <message>
        <source>Operating settings</source>
        <translation>Betriebseinstellungen</translation>
    </message>
    <message>
        <source>Cooking, preheat, quick start, steam, fans and the other settings of the oven</source>
        <translation>Garen, Vorheizen, Schnellstart, Dampf, Lüfter und die übrigen Einstellungen des Ofens</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>Kochbuch-Import</translation>
    </message>
    <message>
        <source>Add a cookbook from the USB stick, use it or merge it</source>
        <translation>Ein Kochbuch vom USB-Stick hinzufügen, verwenden oder zusammenführen</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>Kochbuch-Export</translation>
    </message>
    <message>
        <source>Copy the cookbook in use or a stored one to the USB stick</source>
        <translation>Das verwendete oder ein gespeichertes Kochbuch auf den USB-Stick kopieren</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logbuch</translation>
    </message>
    <message>
        <source>HACCP records and the error log to the USB stick</source>
        <translation>HACCP-Aufzeichnungen und Fehlerprotokoll auf den USB-Stick</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Versions of the software on this oven</source>
        <translation>Softwareversionen dieses Ofens</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>How the panel shows its buttons</source>
        <translation>Wie das Bedienfeld seine Tasten zeigt</translation>
    </message>
</context>
<context>
    <name>ShelfList</name>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Load now</source>
        <translation>Jetzt beschicken</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Gart</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Done: take it out</source>
        <translation>Fertig: entnehmen</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Passt nicht</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Wird fortgesetzt</translation>
    </message>
</context>
<context>
    <name>ShutdownPage</name>
    <message>
        <source>The oven is shutting down</source>
        <translation>Der Ofen wird ausgeschaltet</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
</context>
<context>
    <name>SmokerBoxPanel</name>
    <message>
        <source>Take the smoker box out</source>
        <translation>Räucherbox entnehmen</translation>
    </message>
    <message>
        <source>Put the smoker box in</source>
        <translation>Räucherbox einsetzen</translation>
    </message>
    <message>
        <source>The smoker recipe has ended. Take the smoker box out of the oven.</source>
        <translation>Das Räucherrezept ist beendet. Räucherbox aus dem Ofen nehmen.</translation>
    </message>
    <message>
        <source>This recipe smokes. Fill the smoker box and put it into the oven.</source>
        <translation>Dieses Rezept räuchert. Räucherbox füllen und in den Ofen setzen.</translation>
    </message>
    <message>
        <source>The box is out</source>
        <translation>Box ist entnommen</translation>
    </message>
    <message>
        <source>The box is in</source>
        <translation>Box ist eingesetzt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>ErrorSound</source>
        <translation>Fehlerton</translation>
    </message>
    <message>
        <source>Open door during cooking</source>
        <translation>Tür offen beim Garen</translation>
    </message>
    <message>
        <source>Open door during cleaning</source>
        <translation>Tür offen beim Reinigen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Plays for</source>
        <translation>Klingt</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>until confirmed</source>
        <translation>bis zur Bestätigung</translation>
    </message>
    <message>
        <source>Sound files: touch one to use it for &quot;%1&quot;.</source>
        <translation>Tondateien: eine antippen, um sie für „%1“ zu verwenden.</translation>
    </message>
    <message>
        <source>There are no sound files on the panel.</source>
        <translation>Auf dem Bedienfeld sind keine Tondateien.</translation>
    </message>
</context>
<context>
    <name>SpecialPanel</name>
    <message>
        <source>Water flush</source>
        <translation>Wasserspülung</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water.</source>
        <translation>Spült den Garraum mit Wasser.</translation>
    </message>
    <message>
        <source>Multi-dose cleaning</source>
        <translation>Mehrfachdosierung</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, several doses.</source>
        <translation>Fordert Reiniger und Pflegemittel an, mehrere Dosen.</translation>
    </message>
    <message>
        <source>Single-dose cleaning</source>
        <translation>Einzeldosierung</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, one dose each.</source>
        <translation>Fordert Reiniger und Pflegemittel an, je eine Dosis.</translation>
    </message>
    <message>
        <source>Semi-automatic cleaning</source>
        <translation>Halbautomatische Reinigung</translation>
    </message>
    <message>
        <source>Asks for detergent flasks and descaler on the way.</source>
        <translation>Fordert unterwegs Reinigerflaschen und Entkalker an.</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>Als mein Programm speichern</translation>
    </message>
    <message>
        <source>Tendrolix</source>
        <translation>Tendrolix</translation>
    </message>
    <message>
        <source>Tendrolix S</source>
        <translation>Tendrolix S</translation>
    </message>
    <message>
        <source>Semi Automatic</source>
        <translation>Halbautomatisch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>This oven has no semi-automatic programs.</source>
        <translation>Dieser Ofen hat keine halbautomatischen Programme.</translation>
    </message>
    <message>
        <source>Choose a cleaning, Flush or Express on the Automatic tab.</source>
        <translation>Eine Reinigung, Spülen oder Express auf dem Reiter Automatik wählen.</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedPage</name>
    <message>
        <source>Change the recipe</source>
        <translation>Rezept ändern</translation>
    </message>
    <message>
        <source>Automated cooking</source>
        <translation>Automatisches Garen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Touch the recipe that is on this shelf.</source>
        <translation>Das Rezept antippen, das auf diesem Einschub liegt.</translation>
    </message>
    <message>
        <source>No recipe can go in the oven now.</source>
        <translation>Zurzeit kann kein Rezept in den Ofen.</translation>
    </message>
    <message>
        <source>Leave the shelf empty</source>
        <translation>Einschub leer lassen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>Kern %1</translation>
    </message>
    <message>
        <source>Put the food on the shelves shown, then close the door.</source>
        <translation>Speisen auf die angezeigten Einschübe stellen, dann die Tür schließen.</translation>
    </message>
    <message>
        <source>Change a shelf&apos;s recipe if it was not recognised right.</source>
        <translation>Das Rezept eines Einschubs ändern, wenn es falsch erkannt wurde.</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>Der Ofen heizt auf</translation>
    </message>
    <message>
        <source>Ready to load</source>
        <translation>Bereit zum Beschicken</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>Nicht beschicken</translation>
    </message>
    <message>
        <source>Load the oven</source>
        <translation>Ofen beschicken</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>Bitte Tür schließen</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>Der Ofen ruht</translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>The oven heats up to its holding temperature. Loading follows when it is reached.</source>
        <translation>Der Ofen heizt auf seine Haltetemperatur auf. Danach wird beschickt.</translation>
    </message>
    <message>
        <source>Open the door and put the food in: it is recognised on its shelf.</source>
        <translation>Tür öffnen und Speisen einschieben: Sie werden auf ihrem Einschub erkannt.</translation>
    </message>
    <message>
        <source>The oven is not ready for this food now. Close the door.</source>
        <translation>Der Ofen ist jetzt nicht bereit für diese Speise. Tür schließen.</translation>
    </message>
    <message>
        <source>Put the food on a shelf; cooking starts when the door closes.</source>
        <translation>Speisen auf einen Einschub stellen; das Garen beginnt, wenn die Tür schließt.</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>Der Ofen macht weiter, sobald die Tür geschlossen ist.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>Warmhalten ist aus. Bildschirm antippen, um den Ofen wieder aufzuheizen.</translation>
    </message>
    <message>
        <source>Open the door and take out the finished food.</source>
        <translation>Tür öffnen und die fertigen Speisen entnehmen.</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Aufheizen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recipe not allowed</source>
        <translation>Rezept nicht zulässig</translation>
    </message>
    <message>
        <source>%1 cannot cook together with the food in the oven. Take it out again.</source>
        <translation>%1 kann nicht zusammen mit den Speisen im Ofen garen. Wieder entnehmen.</translation>
    </message>
    <message>
        <source>This food cannot cook together with the food in the oven. Take it out again.</source>
        <translation>Diese Speise kann nicht zusammen mit den Speisen im Ofen garen. Wieder entnehmen.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>Automated cooking is not available</source>
        <translation>Automatisches Garen ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Continuing with quick start</source>
        <translation>Weiter mit Schnellstart</translation>
    </message>
    <message>
        <source>Automated cooking cannot start now</source>
        <translation>Automatisches Garen kann jetzt nicht starten</translation>
    </message>
    <message>
        <source>Really Remove Running Recipe?</source>
        <translation>Laufendes Rezept wirklich entfernen?</translation>
    </message>
    <message>
        <source>This question closes in %1 s.</source>
        <translation>Diese Frage schließt in %1 s.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Really Stop Tray %1?</source>
        <translation>Einschub %1 wirklich stoppen?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop automated cooking?</source>
        <translation>Automatisches Garen stoppen?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>Die garenden Einschübe stoppen und werden geleert.</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>Weiter garen</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>Es läuft ein Garvorgang. Erst stoppen, dann den Schnellstart verwenden.</translation>
    </message>
</context>
<context>
    <name>SprindoPage</name>
    <message>
        <source>Load the shelves you chose, then close the door.</source>
        <translation>Die gewählten Einschübe beschicken, dann die Tür schließen.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>The cookbook has no product groups.</source>
        <translation>Das Kochbuch hat keine Produktgruppen.</translation>
    </message>
    <message>
        <source>No recipe of this group can go in the oven now.</source>
        <translation>Zurzeit kann kein Rezept dieser Gruppe in den Ofen.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>Kern %1</translation>
    </message>
    <message>
        <source>Ready! Open the door and take out the finished shelves.</source>
        <translation>Fertig! Tür öffnen und die fertigen Einschübe entnehmen.</translation>
    </message>
    <message>
        <source>Touch a shelf to take its food off.</source>
        <translation>Einen Einschub antippen, um seine Speise abzumelden.</translation>
    </message>
    <message>
        <source>Touch the shelves you load, then close the door.</source>
        <translation>Die Einschübe antippen, die Sie beschicken, dann die Tür schließen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>Der Ofen heizt auf</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>Bitte Tür schließen</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>Bitte Tür öffnen</translation>
    </message>
    <message>
        <source>The oven cools down</source>
        <translation>Der Ofen kühlt ab</translation>
    </message>
    <message>
        <source>Insert the smoker box</source>
        <translation>Räucherbox einsetzen</translation>
    </message>
    <message>
        <source>Take out the smoker box</source>
        <translation>Räucherbox entnehmen</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>Der Ofen ruht</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>Der Ofen macht weiter, sobald die Tür geschlossen ist.</translation>
    </message>
    <message>
        <source>The recipe needs a cooler oven: it cools down faster with the door open.</source>
        <translation>Das Rezept braucht einen kühleren Ofen: Mit offener Tür kühlt er schneller ab.</translation>
    </message>
    <message>
        <source>Leave the door open until the recipe&apos;s temperature is reached.</source>
        <translation>Tür offen lassen, bis die Temperatur des Rezepts erreicht ist.</translation>
    </message>
    <message>
        <source>Keep the door closed: the oven cools down to the recipe&apos;s temperature.</source>
        <translation>Tür geschlossen halten: Der Ofen kühlt auf die Temperatur des Rezepts ab.</translation>
    </message>
    <message>
        <source>This oven cools down with the door closed.</source>
        <translation>Dieser Ofen kühlt bei geschlossener Tür ab.</translation>
    </message>
    <message>
        <source>Put the filled smoker box in the oven and close the door.</source>
        <translation>Gefüllte Räucherbox in den Ofen setzen und Tür schließen.</translation>
    </message>
    <message>
        <source>The smoker box is no longer needed.</source>
        <translation>Die Räucherbox wird nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>Warmhalten ist aus. Bildschirm antippen, um den Ofen wieder aufzuheizen.</translation>
    </message>
    <message>
        <source>Box inserted</source>
        <translation>Box eingesetzt</translation>
    </message>
    <message>
        <source>Box removed</source>
        <translation>Box entnommen</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Aufheizen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Achtung:</translation>
    </message>
    <message>
        <source>Camera Fully Functional</source>
        <translation>Kamera voll funktionsfähig</translation>
    </message>
    <message>
        <source>Starting Automated Cooking</source>
        <translation>Automatisches Garen startet</translation>
    </message>
    <message>
        <source>Stop quick start?</source>
        <translation>Schnellstart stoppen?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>Die garenden Einschübe stoppen und werden geleert.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The oven heats up to %1 for %2. The shelves follow when it is reached.</source>
        <translation>Der Ofen heizt für %2 auf %1 auf. Die Einschübe folgen, sobald die Temperatur erreicht ist.</translation>
    </message>
    <message>
        <source>Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.</source>
        <translation>Der Schnellstart hält den Ofen auf Haltetemperatur, %1. Die Rezepte folgen, sobald sie erreicht ist.</translation>
    </message>
</context>
<context>
    <name>SprindoViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>Es läuft ein Garvorgang. Erst stoppen, dann den Schnellstart verwenden.</translation>
    </message>
    <message>
        <source>Cooling down for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>Das Abkühlen für %1 wurde beendet, bevor der Ofen bereit war. Rezept erneut wählen.</translation>
    </message>
    <message>
        <source>Heating up for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>Das Aufheizen für %1 wurde beendet, bevor der Ofen bereit war. Rezept erneut wählen.</translation>
    </message>
</context>
<context>
    <name>StartStop</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fan
reduced</source>
        <translation>Lüfter
reduziert</translation>
    </message>
    <message>
        <source>Fan
full</source>
        <translation>Lüfter
voll</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>StepEditor</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ Schritt</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Choose a mode for this step.</source>
        <translation>Eine Betriebsart für diesen Schritt wählen.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>Kerntemperatur</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Crisping</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>Meldung an den Koch</translation>
    </message>
    <message>
        <source>Go on cooking after the message</source>
        <translation>Nach der Meldung weiter garen</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hold for steam</source>
        <translation>Für Dampf halten</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>The oven is cooking: the steps keep their order until it stops.</source>
        <translation>Der Ofen gart: Die Schritte behalten ihre Reihenfolge, bis er stoppt.</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>Meldung an den Koch</translation>
    </message>
    <message>
        <source>core %1</source>
        <translation>Kern %1</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>endlos</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>+ Schritt</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>+ Meldung</translation>
    </message>
</context>
<context>
    <name>TemperatureComponent</name>
    <message>
        <source>Chamber Temperature</source>
        <translation>Garraumtemperatur</translation>
    </message>
    <message>
        <source>Boiler Temperature</source>
        <translation>Boilertemperatur</translation>
    </message>
    <message>
        <source>Boiler Over Temperature</source>
        <translation>Boiler-Übertemperatur</translation>
    </message>
    <message>
        <source>Bypass Temperature</source>
        <translation>Bypasstemperatur</translation>
    </message>
    <message>
        <source>Ctc1 Temperature</source>
        <translation>Kerntemperatur 1</translation>
    </message>
    <message>
        <source>Ctc2 Temperature</source>
        <translation>Kerntemperatur 2</translation>
    </message>
    <message>
        <source>Ctc3 Temperature</source>
        <translation>Kerntemperatur 3</translation>
    </message>
    <message>
        <source>Ctc4 Temperature</source>
        <translation>Kerntemperatur 4</translation>
    </message>
    <message>
        <source>Sous Vide Temperature</source>
        <translation>Sous-vide-Temperatur</translation>
    </message>
    <message>
        <source>Oven Heatsink Temperature</source>
        <translation>Temperatur Kühlkörper Ofen</translation>
    </message>
    <message>
        <source>Boiler Heatsink Temperature</source>
        <translation>Temperatur Kühlkörper Boiler</translation>
    </message>
    <message>
        <source>Drain Water Temperature</source>
        <translation>Ablaufwassertemperatur</translation>
    </message>
    <message>
        <source>Spare 1 Temperature</source>
        <translation>Temperatur Reserve 1</translation>
    </message>
    <message>
        <source>Sib Temperature</source>
        <translation>SIB-Temperatur</translation>
    </message>
    <message>
        <source>Board Id Voltage</source>
        <translation>Platinen-ID-Spannung</translation>
    </message>
    <message>
        <source>Reference Voltage 1</source>
        <translation>Referenzspannung 1</translation>
    </message>
    <message>
        <source>Reference Voltage 2</source>
        <translation>Referenzspannung 2</translation>
    </message>
    <message>
        <source>Tempurature Flow</source>
        <translation>Temperatur Vorlauf</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitSettings</name>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Default: empty</source>
        <translation>Standard: leer</translation>
    </message>
</context>
<context>
    <name>TimeZoneList</name>
    <message>
        <source>Search, e.g. Berlin</source>
        <translation>Suchen, z. B. Berlin</translation>
    </message>
    <message>
        <source>No time zone matches the search.</source>
        <translation>Keine Zeitzone passt zur Suche.</translation>
    </message>
</context>
<context>
    <name>TimeZonePage</name>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Time zone now: %1</source>
        <translation>Zeitzone jetzt: %1</translation>
    </message>
</context>
<context>
    <name>TrayTimerPanel</name>
    <message>
        <source>Shelf timers</source>
        <translation>Einschub-Timer</translation>
    </message>
    <message>
        <source>The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.</source>
        <translation>Das Rezept ist beendet, während Timer laufen. Weiter garen: Der Ofen setzt den letzten Schritt fort, bis der letzte Timer abläuft.</translation>
    </message>
    <message>
        <source>The recipe has ended. The oven keeps its last step going until the last timer runs out.</source>
        <translation>Das Rezept ist beendet. Der Ofen setzt den letzten Schritt fort, bis der letzte Timer abläuft.</translation>
    </message>
    <message>
        <source>Timer for shelf %1</source>
        <translation>Timer für Einschub %1</translation>
    </message>
    <message>
        <source>The timer counts down while the oven cooks.</source>
        <translation>Der Timer läuft ab, während der Ofen gart.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set timer</source>
        <translation>Timer stellen</translation>
    </message>
    <message>
        <source>Shelf %1</source>
        <translation>Einschub %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>This oven has no shelves to time.</source>
        <translation>Dieser Ofen hat keine Einschübe für Timer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>Weiter garen</translation>
    </message>
</context>
<context>
    <name>TunablesPage</name>
    <message>
        <source>Tunable Parameters</source>
        <translation>Einstellbare Parameter</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 - %4, default = %5)</source>
        <translation>%1 = %2 (%3 - %4, Standard = %5)</translation>
    </message>
</context>
<context>
    <name>UnaskedEnd</name>
    <message>
        <source>Heating up has stopped before the oven was ready.</source>
        <translation>Das Aufheizen wurde beendet, bevor der Ofen bereit war.</translation>
    </message>
    <message>
        <source>Keeping the oven warm has stopped.</source>
        <translation>Das Warmhalten des Ofens wurde beendet.</translation>
    </message>
    <message>
        <source>The cooking of the shelves has stopped.</source>
        <translation>Das Garen der Einschübe wurde beendet.</translation>
    </message>
    <message>
        <source>The cooking has stopped.</source>
        <translation>Das Garen wurde beendet.</translation>
    </message>
    <message>
        <source>The oven heats again for the recipe you choose next.</source>
        <translation>Der Ofen heizt wieder auf, sobald ein Rezept gewählt ist.</translation>
    </message>
    <message>
        <source>Touch Warm up to heat the oven again.</source>
        <translation>Aufheizen antippen, um den Ofen wieder aufzuheizen.</translation>
    </message>
    <message>
        <source>Start the cooking again when you are ready.</source>
        <translation>Das Garen neu starten, sobald alles bereit ist.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>Die Steuerplatine des Ofens wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>Die Steuerplatine des Ofens hat die Befehle des Bedienfelds nicht übernommen.</translation>
    </message>
    <message>
        <source>Check the food.</source>
        <translation>Das Gargut prüfen.</translation>
    </message>
    <message>
        <source>Cooling down has stopped before the oven was ready.</source>
        <translation>Das Abkühlen wurde beendet, bevor der Ofen bereit war.</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Staff</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>UserCleaningProfileScheduler</name>
    <message>
        <source>Time for a cleaning</source>
        <translation>Zeit für eine Reinigung</translation>
    </message>
    <message>
        <source>This is your final warning</source>
        <translation>Dies ist die letzte Warnung</translation>
    </message>
</context>
<context>
    <name>UserProgramsPanel</name>
    <message>
        <source>No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.</source>
        <translation>Noch keine eigenen Programme. Auf dem Reiter Automatisch oder Spezial eine Reinigung wählen und als Ihr Programm speichern.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No programs of your own yet.</source>
        <translation>Noch keine eigenen Programme.</translation>
    </message>
    <message>
        <source>No programs of your own yet. Add one with the button below.</source>
        <translation>Noch keine eigenen Programme. Mit der Taste unten eines hinzufügen.</translation>
    </message>
    <message>
        <source>No cleaning can be started now.</source>
        <translation>Zurzeit kann keine Reinigung gestartet werden.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>UserSettingsViewController</name>
    <message>
        <source>numberOfShelves</source>
        <translation>Anzahl Einschübe</translation>
    </message>
    <message>
        <source>injectionInterval</source>
        <translation>Einspritzintervall</translation>
    </message>
    <message>
        <source>injectionTimeQuickSteam</source>
        <translation>Einspritzzeit Schnelldampf</translation>
    </message>
    <message>
        <source>injectionTimeSteam</source>
        <translation>Einspritzzeit Dampf</translation>
    </message>
    <message>
        <source>injectionTimeSuperSteam</source>
        <translation>Einspritzzeit Heißdampf</translation>
    </message>
    <message>
        <source>injectionTimeRegeneration</source>
        <translation>Einspritzzeit Regenerieren</translation>
    </message>
    <message>
        <source>showActualChamberValues</source>
        <translation>Istwerte Garraum anzeigen</translation>
    </message>
    <message>
        <source>showActualCTCValues</source>
        <translation>Istwerte Kerntemperatur anzeigen</translation>
    </message>
    <message>
        <source>cookingResumeButton</source>
        <translation>Taste Garen fortsetzen</translation>
    </message>
    <message>
        <source>cavityHystBioRange</source>
        <translation>Hysterese Garraum Niedertemperatur</translation>
    </message>
    <message>
        <source>cavityHystReducedPowerBioRange</source>
        <translation>Hysterese Garraum Niedertemperatur reduziert</translation>
    </message>
    <message>
        <source>bypassHystBioRange</source>
        <translation>Hysterese Bypass Niedertemperatur</translation>
    </message>
    <message>
        <source>cavityHystAutoRange</source>
        <translation>Hysterese Garraum Dampf 100 °C</translation>
    </message>
    <message>
        <source>bypassHystAutoRange</source>
        <translation>Hysterese Bypass Dampf 100 °C</translation>
    </message>
    <message>
        <source>boilerTempDiffAutoRange</source>
        <translation>Temperaturdifferenz Boiler Dampf 100 °C</translation>
    </message>
    <message>
        <source>fixedCavityTempSteamRange</source>
        <translation>Feste Garraumtemperatur Dampf</translation>
    </message>
    <message>
        <source>cavityHystQuickRange</source>
        <translation>Hysterese Garraum Heißdampf</translation>
    </message>
    <message>
        <source>bypassHystQuickRange</source>
        <translation>Hysterese Bypass Heißdampf</translation>
    </message>
    <message>
        <source>bypassTargetTempBio</source>
        <translation>Bypass-Solltemperatur Niedertemperatur</translation>
    </message>
    <message>
        <source>bypassTargetTempAutoRange</source>
        <translation>Bypass-Solltemperatur Dampf 100 °C</translation>
    </message>
    <message>
        <source>bypassTargetTempQuickRange</source>
        <translation>Bypass-Solltemperatur Heißdampf</translation>
    </message>
    <message>
        <source>bypassTargetTempHotSteamRange</source>
        <translation>Bypass-Solltemperatur Heißdampfbereich</translation>
    </message>
    <message>
        <source>boilerHoldTimeHotSteamRange</source>
        <translation>Boiler-Haltezeit Heißdampfbereich</translation>
    </message>
    <message>
        <source>boilerTargetTempBioSteam</source>
        <translation>Boiler-Solltemperatur Niedertemperaturdampf</translation>
    </message>
    <message>
        <source>boilerTargetTempAutoSteam</source>
        <translation>Boiler-Solltemperatur Dampf 100 °C</translation>
    </message>
    <message>
        <source>boilerTargetQuickSteam</source>
        <translation>Boiler-Solltemperatur Schnelldampf</translation>
    </message>
    <message>
        <source>AutoStartMaxTemp</source>
        <translation>Höchsttemperatur Autostart</translation>
    </message>
    <message>
        <source>Cooldown Available</source>
        <translation>Abkühlen verfügbar</translation>
    </message>
    <message>
        <source>SafeCooldown</source>
        <translation>Sicheres Abkühlen</translation>
    </message>
    <message>
        <source>Preheat Available</source>
        <translation>Vorheizen verfügbar</translation>
    </message>
    <message>
        <source>Preheat Bangbang</source>
        <translation>Vorheizen Zweipunktregelung</translation>
    </message>
    <message>
        <source>Preheat Tolerance</source>
        <translation>Vorheiztoleranz</translation>
    </message>
    <message>
        <source>Cooldown Finish Compensation</source>
        <translation>Abkühlen Endkompensation</translation>
    </message>
    <message>
        <source>Cooldown Fanspeed</source>
        <translation>Lüfterdrehzahl Abkühlen</translation>
    </message>
    <message>
        <source>Preheat Tolerance Retherm</source>
        <translation>Vorheiztoleranz Regenerieren</translation>
    </message>
    <message>
        <source>cooldownSafeCdMinValue</source>
        <translation>Sicheres Abkühlen Mindestwert</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>Smart Preheat</source>
        <translation>Intelligentes Vorheizen</translation>
    </message>
    <message>
        <source>Preheat with Algorithm</source>
        <translation>Vorheizen mit Algorithmus</translation>
    </message>
    <message>
        <source>Preheat Tol. Cooking</source>
        <translation>Vorheiztol. Garen</translation>
    </message>
    <message>
        <source>Preheat Tol. Regen.</source>
        <translation>Vorheiztol. Regen.</translation>
    </message>
    <message>
        <source>Preheat Hold Time</source>
        <translation>Vorheiz-Haltezeit</translation>
    </message>
    <message>
        <source>Preheat Hold Time Secs</source>
        <translation>Vorheiz-Haltezeit s</translation>
    </message>
    <message>
        <source>Preheat Temp</source>
        <translation>Vorheiztemperatur</translation>
    </message>
    <message>
        <source>Preheat Time</source>
        <translation>Vorheizzeit</translation>
    </message>
    <message>
        <source>Preheat Mode</source>
        <translation>Vorheizmodus</translation>
    </message>
    <message>
        <source>Cooldown</source>
        <translation>Abkühlen</translation>
    </message>
    <message>
        <source>Cooldown Mode</source>
        <translation>Abkühlmodus</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Cooldown Tolerance</source>
        <translation>Abkühltoleranz</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Cooldown Comp. Start</source>
        <translation>Abkühlkomp. Beginn</translation>
    </message>
    <message>
        <source>Cooldown Comp. End</source>
        <translation>Abkühlkomp. Ende</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Red. Fan Speed</source>
        <translation>Red. Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Cooldown subtractor</source>
        <translation>Abkühl-Abzug</translation>
    </message>
    <message>
        <source>level1OnTime</source>
        <translation>Stufe 1 Einschaltzeit</translation>
    </message>
    <message>
        <source>level2OnTime</source>
        <translation>Stufe 2 Einschaltzeit</translation>
    </message>
    <message>
        <source>level3OnTime</source>
        <translation>Stufe 3 Einschaltzeit</translation>
    </message>
    <message>
        <source>level4OnTime</source>
        <translation>Stufe 4 Einschaltzeit</translation>
    </message>
    <message>
        <source>level5OnTime</source>
        <translation>Stufe 5 Einschaltzeit</translation>
    </message>
    <message>
        <source>level1IntervalTime (&lt;100C)</source>
        <translation>Stufe 1 Intervall (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&lt;100C)</source>
        <translation>Stufe 1 Einspritzzeit (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&lt;100C)</source>
        <translation>Stufe 2 Intervall (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level2InjectionTime (&lt;100C)</source>
        <translation>Stufe 2 Einspritzzeit (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&lt;100C)</source>
        <translation>Stufe 3 Intervall (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&lt;100C)</source>
        <translation>Stufe 3 Einspritzzeit (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level1IntervalTime (&gt;100C)</source>
        <translation>Stufe 1 Intervall (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&gt;100C)</source>
        <translation>Stufe 1 Einspritzzeit (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&gt;100C)</source>
        <translation>Stufe 2 Intervall (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level2InjectionTime  (&gt;100C)</source>
        <translation>Stufe 2 Einspritzzeit (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&gt;100C)</source>
        <translation>Stufe 3 Intervall (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&gt;100C)</source>
        <translation>Stufe 3 Einspritzzeit (&gt;100 °C)</translation>
    </message>
    <message>
        <source>flapOpenDelay</source>
        <translation>Verzögerung Klappe öffnen</translation>
    </message>
    <message>
        <source>cbDrainOnTime</source>
        <translation>Sammelbehälter Ablaufzeit</translation>
    </message>
    <message>
        <source>cbDrainFrequency</source>
        <translation>Sammelbehälter Ablaufhäufigkeit</translation>
    </message>
    <message>
        <source>cycleTime</source>
        <translation>Zykluszeit</translation>
    </message>
    <message>
        <source>OpenFlapWhileDoorOpen</source>
        <translation>Klappe bei offener Tür öffnen</translation>
    </message>
    <message>
        <source>level1FanOffTime</source>
        <translation>Stufe 1 Lüfter-Auszeit</translation>
    </message>
    <message>
        <source>level2FanOffTime</source>
        <translation>Stufe 2 Lüfter-Auszeit</translation>
    </message>
    <message>
        <source>level3FanOffTime</source>
        <translation>Stufe 3 Lüfter-Auszeit</translation>
    </message>
    <message>
        <source>level4FanOffTime</source>
        <translation>Stufe 4 Lüfter-Auszeit</translation>
    </message>
    <message>
        <source>level5FanOffTime</source>
        <translation>Stufe 5 Lüfter-Auszeit</translation>
    </message>
    <message>
        <source>maxCountOfRetries</source>
        <translation>Max. Anzahl Wiederholungen</translation>
    </message>
    <message>
        <source>pumpFailureTime</source>
        <translation>Pumpenfehlerzeit</translation>
    </message>
    <message>
        <source>fanLoadDelta</source>
        <translation>Lüfterlast-Differenz</translation>
    </message>
    <message>
        <source>fanLoadFailTime</source>
        <translation>Lüfterlast-Fehlerzeit</translation>
    </message>
    <message>
        <source>abortHighTemp</source>
        <translation>Abbruch bei Übertemperatur</translation>
    </message>
    <message>
        <source>deltaTempForCircPumpError</source>
        <translation>Temperaturdifferenz für Umwälzpumpenfehler</translation>
    </message>
    <message>
        <source>mainsFrequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>dosageType</source>
        <translation>Dosierart</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>cleanAirPumpTime</source>
        <translation>Reinigung Luftpumpenzeit</translation>
    </message>
    <message>
        <source>cleanSprinleTime</source>
        <translation>Reinigung Sprühzeit</translation>
    </message>
    <message>
        <source>cleanCareTime</source>
        <translation>Reinigung Pflegezeit</translation>
    </message>
    <message>
        <source>autoCleanTemperature</source>
        <translation>Temperatur Automatikreinigung</translation>
    </message>
    <message>
        <source>autoCleanCooldown</source>
        <translation>Abkühlen Automatikreinigung</translation>
    </message>
    <message>
        <source>manualCleanCooldown</source>
        <translation>Abkühlen Handreinigung</translation>
    </message>
    <message>
        <source>banquetteCavityHyst</source>
        <translation>Bankett Hysterese Garraum</translation>
    </message>
    <message>
        <source>banquetteBypassHyst</source>
        <translation>Bankett Hysterese Bypass</translation>
    </message>
    <message>
        <source>banquetteBypassMinTargetTemp</source>
        <translation>Bankett Bypass min. Solltemperatur</translation>
    </message>
    <message>
        <source>banquetteBypassMaxTargetTemp</source>
        <translation>Bankett Bypass max. Solltemperatur</translation>
    </message>
    <message>
        <source>banquetteConvPhaseTime</source>
        <translation>Bankett Heißluftphase</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMinTime</source>
        <translation>Bankett Dampfphase min.</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMaxTime</source>
        <translation>Bankett Dampfphase max.</translation>
    </message>
    <message>
        <source>plateCavityHyst</source>
        <translation>Teller Hysterese Garraum</translation>
    </message>
    <message>
        <source>plateConvPhaseTimePlate</source>
        <translation>Teller Heißluftphase</translation>
    </message>
    <message>
        <source>plateSteamPhaseMinTimePlate</source>
        <translation>Teller Dampfphase min.</translation>
    </message>
    <message>
        <source>plateSteamPhaseMaxTimePlate</source>
        <translation>Teller Dampfphase max.</translation>
    </message>
    <message>
        <source>plateSteamTimeFactor</source>
        <translation>Teller Dampfzeitfaktor</translation>
    </message>
    <message>
        <source>gnCavityHyst</source>
        <translation>GN Hysterese Garraum</translation>
    </message>
    <message>
        <source>gnBypassHyst</source>
        <translation>GN Hysterese Bypass</translation>
    </message>
    <message>
        <source>gnBypassMinTargetTemp</source>
        <translation>GN Bypass min. Solltemperatur</translation>
    </message>
    <message>
        <source>gnBypassMaxTargetTemp</source>
        <translation>GN Bypass max. Solltemperatur</translation>
    </message>
    <message>
        <source>gnConvPhaseTime</source>
        <translation>GN Heißluftphase</translation>
    </message>
    <message>
        <source>gnSteamPhaseMinTime</source>
        <translation>GN Dampfphase min.</translation>
    </message>
    <message>
        <source>gnSteamPhaseMaxTime</source>
        <translation>GN Dampfphase max.</translation>
    </message>
    <message>
        <source>hlphaseRetherm</source>
        <translation>Heißluftphase Regenerieren</translation>
    </message>
    <message>
        <source>hlphaseALaCarteRetherm</source>
        <translation>Heißluftphase À-la-carte-Regenerieren</translation>
    </message>
    <message>
        <source>regSTPhaseMultiFactorALaCarte</source>
        <translation>Dampfphasenfaktor À-la-carte-Regenerieren</translation>
    </message>
    <message>
        <source>Idle Temperature SRD</source>
        <translation>Haltetemperatur Schnellstart</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>Einschübe</translation>
    </message>
    <message>
        <source>trayStartTime</source>
        <translation>Einschub Beginnzeit</translation>
    </message>
    <message>
        <source>trayEndTime</source>
        <translation>Einschub Endzeit</translation>
    </message>
    <message>
        <source>trayStart</source>
        <translation>Einschub Beginn</translation>
    </message>
    <message>
        <source>trayEnd</source>
        <translation>Einschub Ende</translation>
    </message>
    <message>
        <source>semiMixStartTime</source>
        <translation>Teilmischbeladung Beginnzeit</translation>
    </message>
    <message>
        <source>semiMixEndTime</source>
        <translation>Teilmischbeladung Endzeit</translation>
    </message>
    <message>
        <source>semiMixStart</source>
        <translation>Teilmischbeladung Beginn</translation>
    </message>
    <message>
        <source>semiMixEnd</source>
        <translation>Teilmischbeladung Ende</translation>
    </message>
    <message>
        <source>loadStart</source>
        <translation>Beladung Beginn</translation>
    </message>
    <message>
        <source>loadEnd</source>
        <translation>Beladung Ende</translation>
    </message>
    <message>
        <source>automaticDoor</source>
        <translation>Automatiktür</translation>
    </message>
    <message>
        <source>door</source>
        <translation>Türkompensation</translation>
    </message>
    <message>
        <source>addCookingTimeByRunningRecipe</source>
        <translation>Garzeitzuschlag bei laufendem Rezept</translation>
    </message>
    <message>
        <source>percentRecipeRuntimeForTempRecovery</source>
        <translation>Anteil Rezeptlaufzeit für Temperaturerholung</translation>
    </message>
    <message>
        <source>ForceProductGroup</source>
        <translation>Produktgruppe erzwingen</translation>
    </message>
    <message>
        <source>enableCookingInvalid</source>
        <translation>Garen bei ungültiger Erkennung zulassen</translation>
    </message>
    <message>
        <source>idleTimeUntilSleep</source>
        <translation>Leerlaufzeit bis Ruhezustand</translation>
    </message>
    <message>
        <source>loadingDoorOpenTime</source>
        <translation>Türöffnungszeit beim Beschicken</translation>
    </message>
    <message>
        <source>preheatHoldingTime</source>
        <translation>Vorheiz-Haltezeit</translation>
    </message>
    <message>
        <source>preheatNotificationTime</source>
        <translation>Vorheiz-Meldezeit</translation>
    </message>
    <message>
        <source>preheatTemperature</source>
        <translation>Vorheiztemperatur</translation>
    </message>
    <message>
        <source>preheatTolerance</source>
        <translation>Vorheiztoleranz</translation>
    </message>
    <message>
        <source>showFavoritesOnFirstWrongDetection</source>
        <translation>Favoriten bei erster Fehlerkennung zeigen</translation>
    </message>
    <message>
        <source>peltierCoolingTemperature</source>
        <translation>Peltier-Kühltemperatur</translation>
    </message>
    <message>
        <source>lightBrightness</source>
        <translation>Lichthelligkeit</translation>
    </message>
    <message>
        <source>ovenSize</source>
        <translation>Ofengröße</translation>
    </message>
    <message>
        <source>trayMode</source>
        <translation>Einschubmodus</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>Backen</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>enable camera</source>
        <translation>Kamera einschalten</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Standortname</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Etage</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>waterHardness</source>
        <translation>Wasserhärte</translation>
    </message>
    <message>
        <source>cartridgeChangeMessage</source>
        <translation>Meldung Kartuschenwechsel</translation>
    </message>
    <message>
        <source>cartridgeChangeNotification</source>
        <translation>Hinweis Kartuschenwechsel</translation>
    </message>
    <message>
        <source>spritzerWaterLowTime</source>
        <translation>Einspritzung Wassermangelzeit</translation>
    </message>
    <message>
        <source>lowWaterTimeDelay</source>
        <translation>Verzögerung Wassermangel</translation>
    </message>
    <message>
        <source>autoSteamGeneratorFlush</source>
        <translation>Automatische Boilerspülung</translation>
    </message>
    <message>
        <source>fillValveOnTime</source>
        <translation>Füllventil Öffnungszeit</translation>
    </message>
    <message>
        <source>heaterMaxOnTime</source>
        <translation>Heizung max. Einschaltzeit</translation>
    </message>
    <message>
        <source>lowWaterTimeRun</source>
        <translation>Wassermangelzeit Betrieb</translation>
    </message>
    <message>
        <source>lowWaterTimeStop</source>
        <translation>Wassermangelzeit Stillstand</translation>
    </message>
    <message>
        <source>preheatTemp</source>
        <translation>Vorheiztemperatur</translation>
    </message>
    <message>
        <source>preheatHyst</source>
        <translation>Vorheiz-Hysterese</translation>
    </message>
    <message>
        <source>overTempProbeFailTemp</source>
        <translation>Übertemperatur Fühlerfehler Temperatur</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTime</source>
        <translation>Übertemperatur Fühlerfehler Zeit</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTimeStandby</source>
        <translation>Übertemperatur Fühlerfehler Zeit Standby</translation>
    </message>
    <message>
        <source>viewScaleDegree</source>
        <translation>Verkalkungsgrad anzeigen</translation>
    </message>
    <message>
        <source>lowProbeCalcificationFailTime</source>
        <translation>Verkalkungsfehlerzeit unterer Fühler</translation>
    </message>
    <message>
        <source>scaleTempDiff</source>
        <translation>Temperaturdifferenz Verkalkung</translation>
    </message>
    <message>
        <source>descalePercentage</source>
        <translation>Entkalkungsanteil</translation>
    </message>
    <message>
        <source>calcificationTempDiff1</source>
        <translation>Verkalkung Temperaturdifferenz 1</translation>
    </message>
    <message>
        <source>calcificationTempDiff2</source>
        <translation>Verkalkung Temperaturdifferenz 2</translation>
    </message>
    <message>
        <source>calcificationTempDiff3</source>
        <translation>Verkalkung Temperaturdifferenz 3</translation>
    </message>
    <message>
        <source>calcificationTempDiff4</source>
        <translation>Verkalkung Temperaturdifferenz 4</translation>
    </message>
    <message>
        <source>calcificationTempDiff5</source>
        <translation>Verkalkung Temperaturdifferenz 5</translation>
    </message>
    <message>
        <source>flushBypassCount</source>
        <translation>Anzahl Bypass-Spülungen</translation>
    </message>
    <message>
        <source>hygeneFlush</source>
        <translation>Hygienespülung</translation>
    </message>
    <message>
        <source>maxTempBoilerDrain</source>
        <translation>Max. Temperatur Boilerentleerung</translation>
    </message>
    <message>
        <source>boilerPreheat</source>
        <translation>Boiler vorheizen</translation>
    </message>
    <message>
        <source>calcificationStatus</source>
        <translation>Verkalkungsstatus</translation>
    </message>
    <message>
        <source>salinationFactor</source>
        <translation>Versalzungsfaktor</translation>
    </message>
    <message>
        <source>calcificationGradHeatExchStatus</source>
        <translation>Verkalkungsgrad Wärmetauscher</translation>
    </message>
    <message>
        <source>calcificationBoilerFloor</source>
        <translation>Verkalkung Boilerboden</translation>
    </message>
    <message>
        <source>waterDrainHighTemp</source>
        <translation>Ablauf Höchsttemperatur</translation>
    </message>
    <message>
        <source>coolingTemp</source>
        <translation>Kühltemperatur</translation>
    </message>
    <message>
        <source>coolingHyst</source>
        <translation>Kühlhysterese</translation>
    </message>
    <message>
        <source>errorTime</source>
        <translation>Fehlerzeit</translation>
    </message>
    <message>
        <source>drainPumpCoolingTriggerTime</source>
        <translation>Ablaufpumpe Kühlung Auslösezeit</translation>
    </message>
    <message>
        <source>steamMultiplicationFactor</source>
        <translation>Multiplikationsfaktor Dampf</translation>
    </message>
    <message>
        <source>combiMultiplicationFactor</source>
        <translation>Multiplikationsfaktor Kombidampf</translation>
    </message>
    <message>
        <source>convMultiplicationFactor</source>
        <translation>Multiplikationsfaktor Heißluft</translation>
    </message>
    <message>
        <source>steamIIRCompensationDivisor</source>
        <translation>IIR-Kompensationsteiler Dampf</translation>
    </message>
    <message>
        <source>combiIIRCompensationDivisor</source>
        <translation>IIR-Kompensationsteiler Kombidampf</translation>
    </message>
    <message>
        <source>convIIRCompensationDivisor</source>
        <translation>IIR-Kompensationsteiler Heißluft</translation>
    </message>
    <message>
        <source>brownoutRecoveryTime</source>
        <translation>Wiederanlaufzeit nach Stromausfall</translation>
    </message>
    <message>
        <source>brownoutCompensation</source>
        <translation>Ausgleich nach Stromausfall</translation>
    </message>
    <message>
        <source>warmStartTrackingInterval</source>
        <translation>Aufzeichnungsintervall Warmstart</translation>
    </message>
    <message>
        <source>HACCPRecInterval</source>
        <translation>HACCP-Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>CTP</source>
        <translation>Kerntemperaturfühler</translation>
    </message>
    <message>
        <source>ctcOffset1</source>
        <translation>Kerntemperatur-Offset 1</translation>
    </message>
    <message>
        <source>ctcOffset2</source>
        <translation>Kerntemperatur-Offset 2</translation>
    </message>
    <message>
        <source>ctcOffset3</source>
        <translation>Kerntemperatur-Offset 3</translation>
    </message>
    <message>
        <source>ctcOffset4</source>
        <translation>Kerntemperatur-Offset 4</translation>
    </message>
    <message>
        <source>sousVideOffset</source>
        <translation>Sous-vide-Offset</translation>
    </message>
    <message>
        <source>fanPermaturelyOn</source>
        <translation>Lüfter dauerhaft ein</translation>
    </message>
    <message>
        <source>errorTemp</source>
        <translation>Fehlertemperatur</translation>
    </message>
    <message>
        <source>onTemp</source>
        <translation>Einschalttemperatur</translation>
    </message>
    <message>
        <source>hyst</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>hystE</source>
        <translation>Hysterese E</translation>
    </message>
    <message>
        <source>steamOnTemp</source>
        <translation>Einschalttemperatur Dampf</translation>
    </message>
    <message>
        <source>convOnTemp</source>
        <translation>Einschalttemperatur Heißluft</translation>
    </message>
    <message>
        <source>combiOnTemp</source>
        <translation>Einschalttemperatur Kombidampf</translation>
    </message>
    <message>
        <source>steamMinTemp</source>
        <translation>Mindesttemperatur Dampf</translation>
    </message>
    <message>
        <source>steamMaxTemp</source>
        <translation>Höchsttemperatur Dampf</translation>
    </message>
    <message>
        <source>convMinTemp</source>
        <translation>Mindesttemperatur Heißluft</translation>
    </message>
    <message>
        <source>convMaxTemp</source>
        <translation>Höchsttemperatur Heißluft</translation>
    </message>
    <message>
        <source>combiMinTemp</source>
        <translation>Mindesttemperatur Kombidampf</translation>
    </message>
    <message>
        <source>combiMaxTemp</source>
        <translation>Höchsttemperatur Kombidampf</translation>
    </message>
    <message>
        <source>runDirectionSwitchTime</source>
        <translation>Drehrichtungswechselzeit</translation>
    </message>
    <message>
        <source>rampUpTime</source>
        <translation>Hochlaufzeit</translation>
    </message>
    <message>
        <source>rampDownTime</source>
        <translation>Auslaufzeit</translation>
    </message>
    <message>
        <source>speedRegulationFailTime</source>
        <translation>Drehzahlregelung Fehlerzeit</translation>
    </message>
    <message>
        <source>speedRegulationRange</source>
        <translation>Drehzahlregelbereich</translation>
    </message>
    <message>
        <source>cyclicModeActivationTemp</source>
        <translation>Aktivierungstemperatur Taktbetrieb</translation>
    </message>
    <message>
        <source>cyclicModeShort</source>
        <translation>Taktbetrieb kurz</translation>
    </message>
    <message>
        <source>cyclicModeLong</source>
        <translation>Taktbetrieb lang</translation>
    </message>
    <message>
        <source>pulsingOnTime</source>
        <translation>Taktung Einzeit</translation>
    </message>
    <message>
        <source>pulsingOffTime</source>
        <translation>Taktung Auszeit</translation>
    </message>
    <message>
        <source>doorCloseFanWaitTime</source>
        <translation>Lüfterwartezeit nach Türschließen</translation>
    </message>
    <message>
        <source>fanReverseDelay</source>
        <translation>Verzögerung Lüfterumkehr</translation>
    </message>
    <message>
        <source>standbyMode</source>
        <translation>Standby-Modus</translation>
    </message>
    <message>
        <source>runTimeAfterDoorIsClosed</source>
        <translation>Nachlaufzeit nach Türschließen</translation>
    </message>
    <message>
        <source>runTimeAfterFlapIsClosed</source>
        <translation>Nachlaufzeit nach Klappenschließen</translation>
    </message>
    <message>
        <source>switchOnTimeBeforeRecipeEnds</source>
        <translation>Einschaltzeit vor Rezeptende</translation>
    </message>
    <message>
        <source>offTemp</source>
        <translation>Ausschalttemperatur</translation>
    </message>
    <message>
        <source>exhCoolingOnTime</source>
        <translation>Abluftkühlung Einzeit</translation>
    </message>
    <message>
        <source>exhCoolingOffTime</source>
        <translation>Abluftkühlung Auszeit</translation>
    </message>
    <message>
        <source>Grease Separation Syst.</source>
        <translation>Fettabscheidesystem</translation>
    </message>
    <message>
        <source>gsCavityOnTemp</source>
        <translation>Fettabscheidung Einschalttemp. Garraum</translation>
    </message>
    <message>
        <source>gsBypassOnTemp</source>
        <translation>Fettabscheidung Einschalttemp. Bypass</translation>
    </message>
    <message>
        <source>buzzerMode</source>
        <translation>Summermodus</translation>
    </message>
    <message>
        <source>lightMode</source>
        <translation>Leuchtmodus</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>doorOpenDelay</source>
        <translation>Türöffnungsverzögerung</translation>
    </message>
    <message>
        <source>Oven Model</source>
        <translation>Ofenmodell</translation>
    </message>
    <message>
        <source>Heating method</source>
        <translation>Beheizungsart</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Voltage codes</source>
        <translation>Spannungscodes</translation>
    </message>
    <message>
        <source>Oven Config Steam</source>
        <translation>Ofenkonfiguration Dampf</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Einspritzung</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Gasart</translation>
    </message>
    <message>
        <source>Serialnumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Num Ctc</source>
        <translation>Anzahl Kerntemperaturfühler</translation>
    </message>
    <message>
        <source>Max Temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>VFD Vendor</source>
        <translation>FU-Hersteller</translation>
    </message>
    <message>
        <source>Num of VFDs</source>
        <translation>Anzahl FU</translation>
    </message>
    <message>
        <source>Burner Vendor</source>
        <translation>Brennerhersteller</translation>
    </message>
    <message>
        <source>Extraction Hood Type</source>
        <translation>Abzugshaubentyp</translation>
    </message>
    <message>
        <source>Num of Cooling Fans</source>
        <translation>Anzahl Kühllüfter</translation>
    </message>
    <message>
        <source>Cooling Fan Mode</source>
        <translation>Kühllüftermodus</translation>
    </message>
    <message>
        <source>Finalcheck</source>
        <translation>Endprüfung</translation>
    </message>
    <message>
        <source>Auto-clean System</source>
        <translation>Automatisches Reinigungssystem</translation>
    </message>
    <message>
        <source>Door Venting Switch</source>
        <translation>Schalter Türentlüftung</translation>
    </message>
    <message>
        <source>Reduced Power Continuous</source>
        <translation>Dauerhaft reduzierte Leistung</translation>
    </message>
    <message>
        <source>Exhibition Mode</source>
        <translation>Ausstellungsmodus</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Räucherbox</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Boiler Stand-by Preheat</source>
        <translation>Boiler-Standby-Vorheizen</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Türverriegelung</translation>
    </message>
    <message>
        <source>Vapor Condensation Syst.</source>
        <translation>Wrasenkondensationssystem</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Wasseraufbereitung</translation>
    </message>
    <message>
        <source>Water Treatment Switch NC</source>
        <translation>Schalter Wasseraufbereitung Öffner</translation>
    </message>
    <message>
        <source>Single Dosage Cleaning</source>
        <translation>Reinigung mit Einzeldosierung</translation>
    </message>
    <message>
        <source>modelnumber</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Brevante</source>
        <translation>Brevante</translation>
    </message>
    <message>
        <source>cbCoolFillSeconds</source>
        <translation>Sammelbehälter Kühlfüllzeit (s)</translation>
    </message>
    <message>
        <source>cbSectionAFillSeconds</source>
        <translation>Sammelbehälter Füllzeit Abschnitt A (s)</translation>
    </message>
    <message>
        <source>cbSectionBFillSeconds</source>
        <translation>Sammelbehälter Füllzeit Abschnitt B (s)</translation>
    </message>
    <message>
        <source>Lumivector Demo</source>
        <translation>Lumivector-Vorführung</translation>
    </message>
    <message>
        <source>Lumivector Demo IP</source>
        <translation>Lumivector-Vorführung IP</translation>
    </message>
    <message>
        <source>convBurnerMinRunTime</source>
        <translation>Heißluftbrenner min. Laufzeit</translation>
    </message>
    <message>
        <source>convBurnerMinBreakTime</source>
        <translation>Heißluftbrenner min. Pausenzeit</translation>
    </message>
    <message>
        <source>convBurnerFanMinSpeed</source>
        <translation>Heißluftbrenner Gebläse min. Drehzahl</translation>
    </message>
    <message>
        <source>convBurnerFanMaxSpeed</source>
        <translation>Heißluftbrenner Gebläse max. Drehzahl</translation>
    </message>
    <message>
        <source>convBurnerFanStartSpeed</source>
        <translation>Heißluftbrenner Gebläse Startdrehzahl</translation>
    </message>
    <message>
        <source>convBurnerPrePurgeTime</source>
        <translation>Heißluftbrenner Vorspülzeit</translation>
    </message>
    <message>
        <source>convBurner2PrePurgeTime</source>
        <translation>Heißluftbrenner 2 Vorspülzeit</translation>
    </message>
    <message>
        <source>convBurnerStabilizationTime</source>
        <translation>Heißluftbrenner Stabilisierungszeit</translation>
    </message>
    <message>
        <source>steamBurnerMinRunTime</source>
        <translation>Dampfbrenner min. Laufzeit</translation>
    </message>
    <message>
        <source>steamBurnerMinBreakTime</source>
        <translation>Dampfbrenner min. Pausenzeit</translation>
    </message>
    <message>
        <source>steamBurnerFanMinSpeed</source>
        <translation>Dampfbrenner Gebläse min. Drehzahl</translation>
    </message>
    <message>
        <source>steamBurnerFanMaxSpeed</source>
        <translation>Dampfbrenner Gebläse max. Drehzahl</translation>
    </message>
    <message>
        <source>steamBurnerFanStartSpeed</source>
        <translation>Dampfbrenner Gebläse Startdrehzahl</translation>
    </message>
    <message>
        <source>steamBurnerPrePurgeTime</source>
        <translation>Dampfbrenner Vorspülzeit</translation>
    </message>
    <message>
        <source>burnerPostPurgeTimeBase</source>
        <translation>Brenner Nachspülzeit Basis</translation>
    </message>
    <message>
        <source>steamBurnerStabilizationTime</source>
        <translation>Dampfbrenner Stabilisierungszeit</translation>
    </message>
    <message>
        <source>burnerDelayOnStartUp</source>
        <translation>Brennerverzögerung beim Einschalten</translation>
    </message>
    <message>
        <source>burnerCommLossRetries</source>
        <translation>Brenner Wiederholungen bei Verbindungsverlust</translation>
    </message>
    <message>
        <source>burnerCommRecoveryFrequency</source>
        <translation>Brenner Verbindungswiederherstellung Häufigkeit</translation>
    </message>
    <message>
        <source>burnerCommTimeout</source>
        <translation>Brenner Kommunikationszeitüberschreitung</translation>
    </message>
    <message>
        <source>burnerWatchdogTime</source>
        <translation>Brenner Watchdog-Zeit</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTime</source>
        <translation>Brenner automatische Entstörzeit</translation>
    </message>
    <message>
        <source>cooldownActiveTempTolerance</source>
        <translation>Abkühlen aktive Temperaturtoleranz</translation>
    </message>
    <message>
        <source>cooldownAvailability</source>
        <translation>Abkühlen Verfügbarkeit</translation>
    </message>
    <message>
        <source>cooldownFanSpeed</source>
        <translation>Lüfterdrehzahl Abkühlen</translation>
    </message>
    <message>
        <source>cooldownFinishCompensation</source>
        <translation>Abkühlen Endkompensation</translation>
    </message>
    <message>
        <source>serviceTelephoneNumber</source>
        <translation>Service-Telefonnummer</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTimeHigh</source>
        <translation>Brenner automatische Entstörzeit hoch</translation>
    </message>
    <message>
        <source>convBurnersDelay</source>
        <translation>Verzögerung Heißluftbrenner</translation>
    </message>
    <message>
        <source>convSteamBurnerDelay</source>
        <translation>Verzögerung Heißluft-/Dampfbrenner</translation>
    </message>
    <message>
        <source>pumpTimeCoefficient</source>
        <translation>Pumpenzeitkoeffizient</translation>
    </message>
    <message>
        <source>RunTimeAfterSwitchOff</source>
        <translation>Nachlaufzeit nach Ausschalten</translation>
    </message>
    <message>
        <source>proportionalGain</source>
        <translation>Proportionalverstärkung</translation>
    </message>
    <message>
        <source>integralTime</source>
        <translation>Nachstellzeit</translation>
    </message>
    <message>
        <source>derivateTime</source>
        <translation>Vorhaltezeit</translation>
    </message>
    <message>
        <source>fanOnTemp</source>
        <translation>Lüfter Einschalttemperatur</translation>
    </message>
    <message>
        <source>fanHyst</source>
        <translation>Lüfterhysterese</translation>
    </message>
    <message>
        <source>iconsWithText</source>
        <translation>Symbole mit Text</translation>
    </message>
    <message>
        <source>Skyvantor Active</source>
        <translation>Skyvantor aktiv</translation>
    </message>
</context>
<context>
    <name>Visual</name>
    <message>
        <source>DehumidificationFlap</source>
        <translation>Entfeuchtungsklappe</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>Kondensatorwasserventil</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>Neutralisiererpumpe</translation>
    </message>
    <message>
        <source>Care Pump</source>
        <translation>Pflegepumpe</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>Umwälzpumpe</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>Spülpumpe</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>Ablaufpumpe</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>Boilerfüllventil</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Einspritzung</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>Boiler 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>Boiler 2</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>Heißluft 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>Heißluft 2</translation>
    </message>
    <message>
        <source>Cooling Fans</source>
        <translation>Kühllüfter</translation>
    </message>
    <message>
        <source>Oven Fan</source>
        <translation>Garraumlüfter</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>Visuelle Diagnose</translation>
    </message>
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Wi-Fi is off. Switch it on to see the networks in reach.</source>
        <translation>WLAN ist aus. Einschalten, um die Netze in Reichweite zu sehen.</translation>
    </message>
    <message>
        <source>Networks in reach: touch one to connect.</source>
        <translation>Netze in Reichweite: zum Verbinden eines antippen.</translation>
    </message>
    <message>
        <source>No networks found. Touch &quot;Search&quot; to look again.</source>
        <translation>Keine Netze gefunden. „Suchen“ antippen, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Delete Wi-Fi settings</source>
        <translation>WLAN-Einstellungen löschen</translation>
    </message>
    <message>
        <source>Password of this network</source>
        <translation>Passwort dieses Netzes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect to this network?</source>
        <translation>Mit diesem Netz verbinden?</translation>
    </message>
    <message>
        <source>Really Delete Wifi Settings?</source>
        <translation>WLAN-Einstellungen wirklich löschen?</translation>
    </message>
    <message>
        <source>The stored networks and their passwords are deleted.</source>
        <translation>Die gespeicherten Netze und ihre Passwörter werden gelöscht.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>At least %1 characters.</source>
        <translation>Mindestens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Choose an update package</source>
        <translation>Aktualisierungspaket wählen</translation>
    </message>
    <message>
        <source>No update packages found</source>
        <translation>Keine Aktualisierungspakete gefunden</translation>
    </message>
</context>
<context>
    <name>settings screen</name>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
</context>
</TS>
