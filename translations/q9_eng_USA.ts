<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AutomaticPanel</name>
    <message>
        <source>Soiling level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Express</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water flush only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water, without detergent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleaningPage</name>
    <message>
        <source>Close the door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaning goes on once the oven door is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oven is too hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the door so the cooking chamber can cool down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the door closed while the oven cools down for the cleaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the oven door to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add detergent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the detergent into the cooking chamber, close the door and confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add care agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the care agent into the cooking chamber, close the door and confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert detergent flasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the detergent flasks, close the door and confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add descaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the descaler into the cooking chamber, close the door and confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the water supply, then confirm to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detergent empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refill the detergent, then confirm: the pump is primed and the step runs again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Care agent empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refill the care agent, then confirm: the pump is primed and the step runs again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oven is clean. Open and close the door, or confirm here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose one of your programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a soiling level and a cleaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is not installed on this oven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the cleaning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaning ends now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service code: the cleaning ends without forced rinse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This code does not allow it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleaningSettingsPage</name>
    <message>
        <source>Soiling level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soiling level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soiling level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soiling level 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Express</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My programs tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special programs tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaning screen offers what is switched on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Enter the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Access code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your access code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigRow</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookFileSettingsPage</name>
    <message>
        <source>Cookbooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cookbook files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New cookbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this cookbook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this cookbook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookPage</name>
    <message>
        <source>Cookbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap recipes to add them or take them out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap an item, then the place to move it to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap an item to select it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New product group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookSearchPage</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a recipe name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to find recipes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookbookViewController</name>
    <message>
        <source>Select Favorites</source>
        <comment>Cookbook Header Text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours (AM/PM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone (set on the time-zone page)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core probe point 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core probe point 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core probe point 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core probe point 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sous-vide probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler over-temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collector water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedadeziva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler heater 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler heater 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convection heater 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convection heater 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoDoorSwitch</name>
    <message>
        <source>Door Open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Closed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorButton</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthernetPage</name>
    <message>
        <source>Enter a whole address, such as 192.168.1.20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the oven gets its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway (may stay empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name server (may stay empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet settings saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet settings not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oven uses them from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be written. The previous ones stay in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed for a fixed address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubPage</name>
    <message>
        <source>Not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSelectionScreen</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures on the USB stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures on the USB stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>No translations are installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This code does not open this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of this screen to the USB stick?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelIdPage</name>
    <message>
        <source>Model ids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model ids are known yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoviesPage</name>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no videos on the panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really Delete Movie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameAndImageSelection</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProgramDialog</name>
    <message>
        <source>New program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvenConfigModel</name>
    <message>
        <source>ERDGAS G20 20MBAR NGN 1000PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERDGAS G25 25MBAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLUESSIGGAS 50MBAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LPG 29 37 50MBAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATURAL GAS 17MBAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROPANE LPGE 27MBAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATURAL GAS NGN 1000PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROPANE LPGX 2750PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATURAL GAS 13A 1960PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROPANE LPGP 2750PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATURAL GAS KOREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROPANE KOREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevante?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_1N_100V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_1N_220V_240V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_1N_110V_120V_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3N_400V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_200V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_200V_240V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_400V_50HZ_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_440V_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_480V_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_208V_240V_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC_3_440V_480V_60HZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvenConfigPage</name>
    <message>
        <source>Oven Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oven size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The codes differ. Enter the new code again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the current manager code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new manager code. Leave it empty to use no code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new manager code again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manager code has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manager code has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Forced rinse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the door open until the oven has cooled down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This part of the cleaning cannot be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen stays until the cleaning allows leaving it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler calcification error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Electrical area too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burners not powered, Burner relay is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Treatment Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oven sensor failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTC error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler sensor overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass sensor overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collector box sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collector box sensor overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STP boiler error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STP boiler overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor over temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temperature decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convection heat sink probe error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convection heat sink overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler heat sink probe error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler heat sink overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drain Temp. Sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtemperature drain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Temp Limiter has tripped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler heating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler pump error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drain pump error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detergent pump error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutralizer pump error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulation pump error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning: Steam error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning: pressure switch error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure switch error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Contactor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door contact error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grease separator malfunction (floater switch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grease separator malfunction (grease pump)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking mode error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Error configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Error tunables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM error configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM error tunables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Error statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM error statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Error App Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAM Error App Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Init error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD bad sector read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD bad partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD not formatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD FAT32 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD bad cache read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD size not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD too many files open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD erase fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System health check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI&lt;--&gt;SIB mismatch error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output components mismatch error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added for demo purposes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Module Overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Brightness Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Camera Sharpness Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 1 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 2 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivector Camera Overtemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; Lumivector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; www</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error Lumivector &lt;-&gt; www</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning due at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The due time is not after the first reminder: only the final warning comes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind every</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduledCleaningDialog</name>
    <message>
        <source>Scheduled cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>Oven configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model, equipment and options of this oven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunable parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits and settings of the control board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor read-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live inputs, temperatures and outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Tunable Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set every tunable parameter of the control board to its default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tunable parameters of the control board are set to their defaults. The values set now are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting Tunable Parameters to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sounds, their volume and how long they play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or delete the videos on the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set, change or remove the kitchen manager&apos;s code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the clock, 24 or 12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the oven is, for its local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable network: automatic or fixed address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Wi-Fi on or off, join a network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookbooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use, create or delete a cookbook file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model ids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which recipe answers to which model id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For service technicians: oven configuration, tunable parameters, sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs and extras the cleaning screen offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShutdownPage</name>
    <message>
        <source>The oven is shutting down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ErrorSound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open door during cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open door during cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files: touch one to use it for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no sound files on the panel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialPanel</name>
    <message>
        <source>Water flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-dose cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, several doses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-dose cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, one dose each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-automatic cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for detergent flasks and descaler on the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZoneList</name>
    <message>
        <source>Search, e.g. Berlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time zone matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZonePage</name>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone now: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TunablesPage</name>
    <message>
        <source>Tunable Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 (%3 - %4, default = %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserCleaningProfileScheduler</name>
    <message>
        <source>Time for a cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your final warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserProgramsPanel</name>
    <message>
        <source>No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi is off. Switch it on to see the networks in reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks in reach: touch one to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No networks found. Touch &quot;Search&quot; to look again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Wi-Fi settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password of this network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to this network?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really Delete Wifi Settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored networks and their passwords are deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Choose an update package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update packages found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
