<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_US">
<context>
    <name>AlgorithmDialog</name>
    <message>
        <source>Mode of this step</source>
        <translation>Mode of this step</translation>
    </message>
    <message>
        <source>The oven offers no mode at the moment. See the error list.</source>
        <translation>The oven offers no mode at the moment. See the error list.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AutomaticCleaningExtrasConfigurator</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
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
        <translation>Flush</translation>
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
        <translation>Soiling level</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>Water flush only</source>
        <translation>Water flush only</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water, without detergent.</source>
        <translation>Rinses the cooking chamber with water, without detergent.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>Steam disinfection</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>Drying</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>Keep as my programme</translation>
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
        <translation>Blackout Duration Exceeded
Please Remove Food!
Cooking Interrupted for %1 Minutes</translation>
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
        <translation>Boiler Flush</translation>
    </message>
    <message>
        <source>The control board flushes the boiler now.</source>
        <translation>The control board flushes the boiler now.</translation>
    </message>
</context>
<context>
    <name>BoilerFlushDialogs</name>
    <message>
        <source>Boiler flush</source>
        <translation>Boiler flush</translation>
    </message>
    <message>
        <source>The boiler should be flushed to remove scale. Flush it now?</source>
        <translation>The boiler should be flushed to remove scale. Flush it now?</translation>
    </message>
    <message>
        <source>Flush now</source>
        <translation>Flush now</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>The boiler must be flushed. The flush has started.</source>
        <translation>The boiler must be flushed. The flush has started.</translation>
    </message>
    <message>
        <source>The boiler is being flushed. This takes a few minutes.</source>
        <translation>The boiler is being flushed. This takes a few minutes.</translation>
    </message>
</context>
<context>
    <name>ChoiceEditor</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>This setting offers no choices.</source>
        <translation>This setting offers no choices.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CleaningManager</name>
    <message>
        <source>Please Wait</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <source>No Cleaner</source>
        <translation>No Cleaner</translation>
    </message>
</context>
<context>
    <name>CleaningPage</name>
    <message>
        <source>Close the door</source>
        <translation>Close the door</translation>
    </message>
    <message>
        <source>The cleaning goes on once the oven door is closed.</source>
        <translation>The cleaning goes on once the oven door is closed.</translation>
    </message>
    <message>
        <source>The oven is too hot</source>
        <translation>The oven is too hot</translation>
    </message>
    <message>
        <source>Open the door so the cooking chamber can cool down.</source>
        <translation>Open the door so the cooking chamber can cool down.</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Keep the door closed while the oven cools down for the cleaning.</source>
        <translation>Keep the door closed while the oven cools down for the cleaning.</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>Open the door</translation>
    </message>
    <message>
        <source>Open the oven door to go on.</source>
        <translation>Open the oven door to go on.</translation>
    </message>
    <message>
        <source>Remove the food</source>
        <translation>Remove the food</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber.</source>
        <translation>Take all food and containers out of the cooking chamber.</translation>
    </message>
    <message>
        <source>Add detergent</source>
        <translation>Add detergent</translation>
    </message>
    <message>
        <source>Put the detergent into the cooking chamber, close the door and confirm.</source>
        <translation>Put the detergent into the cooking chamber, close the door and confirm.</translation>
    </message>
    <message>
        <source>Add care agent</source>
        <translation>Add care agent</translation>
    </message>
    <message>
        <source>Put the care agent into the cooking chamber, close the door and confirm.</source>
        <translation>Put the care agent into the cooking chamber, close the door and confirm.</translation>
    </message>
    <message>
        <source>Insert detergent flasks</source>
        <translation>Insert detergent flasks</translation>
    </message>
    <message>
        <source>Insert the detergent flasks, close the door and confirm.</source>
        <translation>Insert the detergent flasks, close the door and confirm.</translation>
    </message>
    <message>
        <source>Add descaler</source>
        <translation>Add descaler</translation>
    </message>
    <message>
        <source>Put the descaler into the cooking chamber, close the door and confirm.</source>
        <translation>Put the descaler into the cooking chamber, close the door and confirm.</translation>
    </message>
    <message>
        <source>No water</source>
        <translation>No water</translation>
    </message>
    <message>
        <source>Open the water supply, then confirm to go on.</source>
        <translation>Open the water supply, then confirm to go on.</translation>
    </message>
    <message>
        <source>Detergent empty</source>
        <translation>Detergent empty</translation>
    </message>
    <message>
        <source>Refill the detergent, then confirm: the pump is primed and the step runs again.</source>
        <translation>Refill the detergent, then confirm: the pump is primed and the step runs again.</translation>
    </message>
    <message>
        <source>Care agent empty</source>
        <translation>Care agent empty</translation>
    </message>
    <message>
        <source>Refill the care agent, then confirm: the pump is primed and the step runs again.</source>
        <translation>Refill the care agent, then confirm: the pump is primed and the step runs again.</translation>
    </message>
    <message>
        <source>Cleaning problem</source>
        <translation>Cleaning problem</translation>
    </message>
    <message>
        <source>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</source>
        <translation>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Cleaning finished</translation>
    </message>
    <message>
        <source>The oven is clean. Open and close the door, or confirm here.</source>
        <translation>The oven is clean. Open and close the door, or confirm here.</translation>
    </message>
    <message>
        <source>Choose one of your programs.</source>
        <translation>Choose one of your programmes.</translation>
    </message>
    <message>
        <source>Choose a soiling level and a cleaning.</source>
        <translation>Choose a soiling level and a cleaning.</translation>
    </message>
    <message>
        <source>Choose a program.</source>
        <translation>Choose a programme.</translation>
    </message>
    <message>
        <source>This program is not installed on this oven.</source>
        <translation>This programme is not installed on this oven.</translation>
    </message>
    <message>
        <source>Your programs could not be saved. The change is lost at the next start.</source>
        <translation>Your programmes could not be saved. The change is lost at the next start.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>My programs</source>
        <translation>My programmes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</source>
        <translation>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop the cleaning?</source>
        <translation>Stop the cleaning?</translation>
    </message>
    <message>
        <source>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</source>
        <translation>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</translation>
    </message>
    <message>
        <source>The cleaning ends now.</source>
        <translation>The cleaning ends now.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Delete this program?</source>
        <translation>Delete this programme?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Service code: the cleaning ends without forced rinse.</source>
        <translation>Service code: the cleaning ends without forced rinse.</translation>
    </message>
    <message>
        <source>This code does not allow it.</source>
        <translation>This code does not allow it.</translation>
    </message>
    <message>
        <source>Nothing is working!
Wash out manually!</source>
        <translation>Nothing is working!
Wash out manually!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Really Cancel Cleaning?</source>
        <translation>Really Cancel Cleaning?</translation>
    </message>
    <message>
        <source>Forced Rinsing Required!</source>
        <translation>Forced Rinsing Required!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Really Delete Cleaning Profile?</source>
        <translation>Really Delete Cleaning Profile?</translation>
    </message>
    <message>
        <source>The cleaning did not start</source>
        <translation>The cleaning did not start</translation>
    </message>
    <message>
        <source>The cleaning unit did not answer. Try again; if it happens again, call the service.</source>
        <translation>The cleaning unit did not answer. Try again; if it happens again, call the service.</translation>
    </message>
    <message>
        <source>The oven is clean. Confirm here.</source>
        <translation>The oven is clean. Confirm here.</translation>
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
        <translation>Rinsing finished</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here.</source>
        <translation>The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here.</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.</source>
        <translation>The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.</translation>
    </message>
    <message>
        <source>Cleaning interrupted</source>
        <translation>Cleaning interrupted</translation>
    </message>
    <message>
        <source>The oven stopped the cleaning. It did not run to its end: the oven is not clean.</source>
        <translation>The oven stopped the cleaning. It did not run to its end: the oven is not clean.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped</source>
        <translation>The cleaning can no longer be stopped</translation>
    </message>
    <message>
        <source>Less time is left than the rinse after a stop would take, so the cleaning runs to its end.</source>
        <translation>Less time is left than the rinse after a stop would take, so the cleaning runs to its end.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped: it runs to its end.</source>
        <translation>The cleaning can no longer be stopped: it runs to its end.</translation>
    </message>
    <message>
        <source>This oven does not run the program chosen. Choose another one.</source>
        <translation>This oven does not run the programme chosen. Choose another one.</translation>
    </message>
    <message>
        <source>The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.</source>
        <translation>The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.</translation>
    </message>
    <message>
        <source>The cleaning is being stopped. The panel keeps telling the oven until it shows it.</source>
        <translation>The cleaning is being stopped. The panel keeps telling the oven until it shows it.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>The oven&apos;s control board has restarted.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>The oven&apos;s control board did not take the panel&apos;s orders.</translation>
    </message>
</context>
<context>
    <name>CleaningSettingsPage</name>
    <message>
        <source>Soiling level 1</source>
        <translation>Soiling level 1</translation>
    </message>
    <message>
        <source>Soiling level 2</source>
        <translation>Soiling level 2</translation>
    </message>
    <message>
        <source>Soiling level 3</source>
        <translation>Soiling level 3</translation>
    </message>
    <message>
        <source>Soiling level 4</source>
        <translation>Soiling level 4</translation>
    </message>
    <message>
        <source>Water flush</source>
        <translation>Water flush</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>Steam disinfection</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>Drying</translation>
    </message>
    <message>
        <source>My programs tab</source>
        <translation>My programmes tab</translation>
    </message>
    <message>
        <source>Automatic tab</source>
        <translation>Automatic tab</translation>
    </message>
    <message>
        <source>Special programs tab</source>
        <translation>Special programmes tab</translation>
    </message>
    <message>
        <source>The cleaning settings could not be saved. The switches go back to their saved state at the next start.</source>
        <translation>The cleaning settings could not be saved. The switches go back to their saved state at the next start.</translation>
    </message>
    <message>
        <source>The cleaning screen offers what is switched on.</source>
        <translation>The cleaning screen offers what is switched on.</translation>
    </message>
</context>
<context>
    <name>CloseDoorOverlay</name>
    <message>
        <source>Please close the door.</source>
        <translation>Please close the door.</translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Enter the code</source>
        <translation>Enter the code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Access code</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>Enter your access code.</source>
        <translation>Enter your access code.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfigRow</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>CookbookExportPage</name>
    <message>
        <source>Cookbook export successful</source>
        <translation>Cookbook export successful</translation>
    </message>
    <message>
        <source>Cookbook export failed</source>
        <translation>Cookbook export failed</translation>
    </message>
    <message>
        <source>Export stored cookbook</source>
        <translation>Export stored cookbook</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>Cookbook export</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the cookbook.</source>
        <translation>No USB stick found. Insert one to take the cookbook.</translation>
    </message>
    <message>
        <source>Choose the cookbook to copy to the USB stick.</source>
        <translation>Choose the cookbook to copy to the USB stick.</translation>
    </message>
    <message>
        <source>Export current cookbook</source>
        <translation>Export current cookbook</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Please enter name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CookbookFileChooser</name>
    <message>
        <source>No cookbook files found.</source>
        <translation>No cookbook files found.</translation>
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
        <translation>Cookbooks</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>No cookbook files.</source>
        <translation>No cookbook files.</translation>
    </message>
    <message>
        <source>New cookbook</source>
        <translation>New cookbook</translation>
    </message>
    <message>
        <source>Use this cookbook?</source>
        <translation>Use this cookbook?</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete this cookbook?</source>
        <translation>Delete this cookbook?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>CookbookImportPage</name>
    <message>
        <source>add cookbook and use</source>
        <translation>add cookbook and use</translation>
    </message>
    <message>
        <source>add cookbook</source>
        <translation>add cookbook</translation>
    </message>
    <message>
        <source>merge cookbook and use</source>
        <translation>merge cookbook and use</translation>
    </message>
    <message>
        <source>Cookbook import successful</source>
        <translation>Cookbook import successful</translation>
    </message>
    <message>
        <source>Cookbook import failed</source>
        <translation>Cookbook import failed</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>Cookbook import</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one with the cookbook file.</source>
        <translation>No USB stick found. Insert one with the cookbook file.</translation>
    </message>
    <message>
        <source>Choose how to take a cookbook file from the USB stick.</source>
        <translation>Choose how to take a cookbook file from the USB stick.</translation>
    </message>
</context>
<context>
    <name>CookbookPage</name>
    <message>
        <source>Cookbook</source>
        <translation>Cookbook</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>All recipes</source>
        <translation>All recipes</translation>
    </message>
    <message>
        <source>Tap recipes to add them or take them out.</source>
        <translation>Tap recipes to add them or take them out.</translation>
    </message>
    <message>
        <source>Tap an item, then the place to move it to.</source>
        <translation>Tap an item, then the place to move it to.</translation>
    </message>
    <message>
        <source>Tap an item to select it.</source>
        <translation>Tap an item to select it.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nothing here yet.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>New product group</source>
        <translation>New product group</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>Name and picture</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Delete this item?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>CookbookSaveReporter</name>
    <message>
        <source>The cookbook could not be saved. The last changes are not stored yet.</source>
        <translation>The cookbook could not be saved. The last changes are not stored yet.</translation>
    </message>
</context>
<context>
    <name>CookbookSearchPage</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Part of a recipe name</source>
        <translation>Part of a recipe name</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Search recipes</translation>
    </message>
    <message>
        <source>Type to find recipes.</source>
        <translation>Type to find recipes.</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>No recipe matches.</translation>
    </message>
</context>
<context>
    <name>CookbookViewController</name>
    <message>
        <source>Select Favorites</source>
        <comment>Cookbook Header Text</comment>
        <translation>Select Favourites</translation>
    </message>
</context>
<context>
    <name>CookingPage</name>
    <message>
        <source>Saved in the cookbook as &quot;%1&quot;.</source>
        <translation>Saved in the cookbook as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The oven cannot cook this recipe with the errors present.</source>
        <translation>The oven cannot cook this recipe with the errors present.</translation>
    </message>
    <message>
        <source>Not saved: another recipe of the cookbook has this name. Choose another one.</source>
        <translation>Not saved: another recipe of the cookbook has this name. Choose another one.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook holds as many recipes as it can.</source>
        <translation>Not saved: the cookbook holds as many recipes as it can.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook cannot keep message steps or steps without a cooking mode.</source>
        <translation>Not saved: the cookbook cannot keep message steps or steps without a cooking mode.</translation>
    </message>
    <message>
        <source>Not saved: no cookbook is open.</source>
        <translation>Not saved: no cookbook is open.</translation>
    </message>
    <message>
        <source>Retherm</source>
        <translation>Retherm</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Cooking</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Back to the progress</source>
        <translation>Back to the progress</translation>
    </message>
    <message>
        <source>Close the door</source>
        <translation>Close the door</translation>
    </message>
    <message>
        <source>The oven is not ready</source>
        <translation>The oven is not ready</translation>
    </message>
    <message>
        <source>Cooking goes on once the door is closed.</source>
        <translation>Cooking goes on once the door is closed.</translation>
    </message>
    <message>
        <source>The oven gets ready to cook. Please wait.</source>
        <translation>The oven gets ready to cook. Please wait.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preheat</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Cool down</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Save the recipe</source>
        <translation>Save the recipe</translation>
    </message>
    <message>
        <source>Tormelo %1</source>
        <translation>Tormelo %1</translation>
    </message>
    <message>
        <source>Low Temperature %1</source>
        <translation>Low Temperature %1</translation>
    </message>
    <message>
        <source>Delta T %1</source>
        <translation>Delta T %1</translation>
    </message>
    <message>
        <source>Cook &amp; Hold %1</source>
        <translation>Cook &amp; Hold %1</translation>
    </message>
    <message>
        <source>Cabinet
%1</source>
        <translation>Cabinet
%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Endless</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ Step</translation>
    </message>
    <message>
        <source>Add steam</source>
        <translation>Add steam</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>Open the door, put the food in and close the door: cooking starts then.</translation>
    </message>
    <message>
        <source>Choose a cooking mode</source>
        <translation>Choose a cooking mode</translation>
    </message>
</context>
<context>
    <name>CookingText</name>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Combi steam</source>
        <translation>Combi steam</translation>
    </message>
    <message>
        <source>Convection</source>
        <translation>Convection</translation>
    </message>
    <message>
        <source>À la carte</source>
        <translation>À la carte</translation>
    </message>
    <message>
        <source>Banquet</source>
        <translation>Banquet</translation>
    </message>
    <message>
        <source>Plated meals</source>
        <translation>Plated meals</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Smoking</translation>
    </message>
    <message>
        <source>Message, then go on</source>
        <translation>Message, then go on</translation>
    </message>
    <message>
        <source>Message, then wait</source>
        <translation>Message, then wait</translation>
    </message>
    <message>
        <source>Hot smoke, steam</source>
        <translation>Hot smoke, steam</translation>
    </message>
    <message>
        <source>Hot smoke, combi</source>
        <translation>Hot smoke, combi</translation>
    </message>
    <message>
        <source>Hot smoke, convection</source>
        <translation>Hot smoke, convection</translation>
    </message>
    <message>
        <source>No mode chosen</source>
        <translation>No mode chosen</translation>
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
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>CookingViewController</name>
    <message>
        <source>Not loaded: a cooking is running. Stop it before you load another recipe.</source>
        <translation>Not loaded: a cooking is running. Stop it before you load another recipe.</translation>
    </message>
    <message>
        <source>Continue when ready.</source>
        <translation>Continue when ready.</translation>
    </message>
</context>
<context>
    <name>Cooldown</name>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>12 hours (AM/PM)</source>
        <translation>12 hours (AM/PM)</translation>
    </message>
    <message>
        <source>Time zone (set on the time-zone page)</source>
        <translation>Time zone (set on the time-zone page)</translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Hide sensors</source>
        <translation>Hide sensors</translation>
    </message>
    <message>
        <source>Show sensors</source>
        <translation>Show sensors</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Water level high</source>
        <translation>Water level high</translation>
    </message>
    <message>
        <source>Water level low</source>
        <translation>Water level low</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Core probe</source>
        <translation>Core probe</translation>
    </message>
    <message>
        <source>Core probe point 1</source>
        <translation>Core probe point 1</translation>
    </message>
    <message>
        <source>Core probe point 2</source>
        <translation>Core probe point 2</translation>
    </message>
    <message>
        <source>Core probe point 3</source>
        <translation>Core probe point 3</translation>
    </message>
    <message>
        <source>Core probe point 4</source>
        <translation>Core probe point 4</translation>
    </message>
    <message>
        <source>Sous-vide probe</source>
        <translation>Sous-vide probe</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Boiler over-temperature</source>
        <translation>Boiler over-temperature</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Collector water</source>
        <translation>Collector water</translation>
    </message>
    <message>
        <source>Vedadeziva</source>
        <translation>Vedadeziva</translation>
    </message>
    <message>
        <source>Boiler heater 1</source>
        <translation>Boiler heater 1</translation>
    </message>
    <message>
        <source>Boiler heater 2</source>
        <translation>Boiler heater 2</translation>
    </message>
    <message>
        <source>Convection heater 1</source>
        <translation>Convection heater 1</translation>
    </message>
    <message>
        <source>Convection heater 2</source>
        <translation>Convection heater 2</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Smoker</translation>
    </message>
</context>
<context>
    <name>DemoDoorSwitch</name>
    <message>
        <source>Door Open!</source>
        <translation>Door Open!</translation>
    </message>
    <message>
        <source>Door Closed!</source>
        <translation>Door Closed!</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSettings</name>
    <message>
        <source>Select Device Type</source>
        <translation>Select Device Type</translation>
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
        <translation>The oven has stopped</translation>
    </message>
</context>
<context>
    <name>ErrorButton</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>EthernetPage</name>
    <message>
        <source>Needed for a fixed address.</source>
        <translation>Needed for a fixed address.</translation>
    </message>
    <message>
        <source>Enter a whole address, such as 192.168.1.20.</source>
        <translation>Enter a whole address, such as 192.168.1.20.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>How the oven gets its address</source>
        <translation>How the oven gets its address</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Automatic (DHCP)</translation>
    </message>
    <message>
        <source>Fixed address</source>
        <translation>Fixed address</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Name server</translation>
    </message>
    <message>
        <source>Gateway (may stay empty)</source>
        <translation>Gateway (may stay empty)</translation>
    </message>
    <message>
        <source>Name server (may stay empty)</source>
        <translation>Name server (may stay empty)</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Ethernet settings saved</source>
        <translation>Ethernet settings saved</translation>
    </message>
    <message>
        <source>Ethernet settings not saved</source>
        <translation>Ethernet settings not saved</translation>
    </message>
    <message>
        <source>The oven uses them from its next start.</source>
        <translation>The oven uses them from its next start.</translation>
    </message>
    <message>
        <source>The settings could not be written. The previous ones stay in force.</source>
        <translation>The settings could not be written. The previous ones stay in force.</translation>
    </message>
    <message>
        <source>Enter a netmask, such as 255.255.255.0.</source>
        <translation>Enter a netmask, such as 255.255.255.0.</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eco cooking</source>
        <translation>Eco cooking</translation>
    </message>
    <message>
        <source>Grease separation</source>
        <translation>Grease separation</translation>
    </message>
    <message>
        <source>Reduced power</source>
        <translation>Reduced power</translation>
    </message>
    <message>
        <source>Lock the step</source>
        <translation>Lock the step</translation>
    </message>
    <message>
        <source>Baking</source>
        <translation>Baking</translation>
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
        <translation>Fan</translation>
    </message>
    <message>
        <source>Speed %1 %</source>
        <translation>Speed %1 %</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>FanStatus</name>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fan</translation>
    </message>
</context>
<context>
    <name>FinalCheckLumivector</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Distance 1</source>
        <translation>Distance 1</translation>
    </message>
    <message>
        <source>Distance 2</source>
        <translation>Distance 2</translation>
    </message>
    <message>
        <source>Detect Level</source>
        <translation>Detect Level</translation>
    </message>
    <message>
        <source>Criteria Lighting</source>
        <translation>Criteria Lighting</translation>
    </message>
    <message>
        <source>Criteria Sharpness</source>
        <translation>Criteria Sharpness</translation>
    </message>
    <message>
        <source>Criteria Color Red</source>
        <translation>Criteria Colour Red</translation>
    </message>
    <message>
        <source>Criteria Color Green</source>
        <translation>Criteria Colour Green</translation>
    </message>
    <message>
        <source>Criteria Color Blue</source>
        <translation>Criteria Colour Blue</translation>
    </message>
    <message>
        <source>Board Temperature</source>
        <translation>Board Temperature</translation>
    </message>
    <message>
        <source>Camera Temperature</source>
        <translation>Camera Temperature</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Camera Status</translation>
    </message>
    <message>
        <source>AI Version</source>
        <translation>AI Version</translation>
    </message>
    <message>
        <source>Public Version</source>
        <translation>Public Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Id: %1
Comment: %2</source>
        <translation>Id: %1
Comment: %2</translation>
    </message>
    <message>
        <source>CoolingFan</source>
        <translation>CoolingFan</translation>
    </message>
    <message>
        <source>Peltier</source>
        <translation>Peltier</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Finalcheck Lumivector</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Check Image</source>
        <translation>Check Image</translation>
    </message>
</context>
<context>
    <name>FinalCheckQXViewController</name>
    <message>
        <source>No USB found! Log Ignored</source>
        <translation>No USB found! Log Ignored</translation>
    </message>
    <message>
        <source>Log Export Failed! Log Kept</source>
        <translation>Log Export Failed! Log Kept</translation>
    </message>
    <message>
        <source>Log Exported</source>
        <translation>Log Exported</translation>
    </message>
</context>
<context>
    <name>FinishedPanel</name>
    <message>
        <source>Retherm finished</source>
        <translation>Retherm finished</translation>
    </message>
    <message>
        <source>Cooking finished</source>
        <translation>Cooking finished</translation>
    </message>
    <message>
        <source>Take the food out. Opening the door confirms as well.</source>
        <translation>Take the food out. Opening the door confirms as well.</translation>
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
        <translation>ErrorMessage</translation>
    </message>
    <message>
        <source>IgnitionAttempts</source>
        <translation>IgnitionAttempts</translation>
    </message>
    <message>
        <source>CurrentFanSpeed</source>
        <translation>CurrentFanSpeed</translation>
    </message>
    <message>
        <source>CurrentRequestedFanSpeed</source>
        <translation>CurrentRequestedFanSpeed</translation>
    </message>
    <message>
        <source>IonisationCurrent</source>
        <translation>IonisationCurrent</translation>
    </message>
    <message>
        <source>NoOfIgnitions</source>
        <translation>NoOfIgnitions</translation>
    </message>
    <message>
        <source>TotalErrors</source>
        <translation>TotalErrors</translation>
    </message>
    <message>
        <source>BurnerActive</source>
        <translation>BurnerActive</translation>
    </message>
    <message>
        <source>BurnerAvailable</source>
        <translation>BurnerAvailable</translation>
    </message>
    <message>
        <source>CommunicationRetries</source>
        <translation>CommunicationRetries</translation>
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
        <translation>HeatDemand</translation>
    </message>
    <message>
        <source>FlameOn</source>
        <translation>FlameOn</translation>
    </message>
    <message>
        <source>FaultPending</source>
        <translation>FaultPending</translation>
    </message>
</context>
<context>
    <name>HubPage</name>
    <message>
        <source>Not available in this version</source>
        <translation>Not available in this version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ImageSelectionScreen</name>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pictures on the USB stick</source>
        <translation>Pictures on the USB stick</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>No pictures on the USB stick.</source>
        <translation>No pictures on the USB stick.</translation>
    </message>
    <message>
        <source>No pictures.</source>
        <translation>No pictures.</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Use this picture</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Panel software</source>
        <translation>Panel software</translation>
    </message>
    <message>
        <source>Control board software</source>
        <translation>Control board software</translation>
    </message>
    <message>
        <source>Software package</source>
        <translation>Software package</translation>
    </message>
    <message>
        <source>Skyvantor cloud agent</source>
        <translation>Skyvantor cloud agent</translation>
    </message>
    <message>
        <source>Device interface</source>
        <translation>Device interface</translation>
    </message>
    <message>
        <source>Cleaning profiles</source>
        <translation>Cleaning profiles</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Cloud registration token</source>
        <translation>Cloud registration token</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Not known</translation>
    </message>
    <message>
        <source>SM Software Version</source>
        <translation>SM Software Version</translation>
    </message>
</context>
<context>
    <name>InputComponent</name>
    <message>
        <source>Vedadeziva In</source>
        <translation>Vedadeziva In</translation>
    </message>
    <message>
        <source>Door NO</source>
        <translation>Door NO</translation>
    </message>
    <message>
        <source>Door NC</source>
        <translation>Door NC</translation>
    </message>
    <message>
        <source>Door Venting NO</source>
        <translation>Door Venting NO</translation>
    </message>
    <message>
        <source>Door Venting NC</source>
        <translation>Door Venting NC</translation>
    </message>
    <message>
        <source>Oven Pressure Switch</source>
        <translation>Oven Pressure Switch</translation>
    </message>
    <message>
        <source>Cleaning Pressure Switch</source>
        <translation>Cleaning Pressure Switch</translation>
    </message>
    <message>
        <source>Main Contactor Sense</source>
        <translation>Main Contactor Sense</translation>
    </message>
    <message>
        <source>Gas Pressure Switch</source>
        <translation>Gas Pressure Switch</translation>
    </message>
    <message>
        <source>Main Switch Off</source>
        <translation>Main Switch Off</translation>
    </message>
    <message>
        <source>Oven Temperature Limits</source>
        <translation>Oven Temperature Limits</translation>
    </message>
    <message>
        <source>Exhaust Temperature Limiter</source>
        <translation>Exhaust Temperature Limiter</translation>
    </message>
    <message>
        <source>Spare Opto 1</source>
        <translation>Spare Opto 1</translation>
    </message>
    <message>
        <source>Spare Opto 2</source>
        <translation>Spare Opto 2</translation>
    </message>
    <message>
        <source>Line Monitor</source>
        <translation>Line Monitor</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Water Level High</source>
        <translation>Water Level High</translation>
    </message>
    <message>
        <source>Water Level Low</source>
        <translation>Water Level Low</translation>
    </message>
    <message>
        <source>Spare 1</source>
        <translation>Spare 1</translation>
    </message>
    <message>
        <source>Spare 2</source>
        <translation>Spare 2</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Water Treatment</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Flowmeter</source>
        <translation>Flowmeter</translation>
    </message>
    <message>
        <source>Watervolume</source>
        <translation>Water volume</translation>
    </message>
</context>
<context>
    <name>InputOutput</name>
    <message>
        <source>Temperatures</source>
        <translation>Temperatures</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>Input/Output</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>qwertyuiop[]</translation>
    </message>
    <message>
        <source>asdfghjkl;&apos;</source>
        <translation>asdfghjkl;&apos;</translation>
    </message>
    <message>
        <source>zxcvbnm,.  </source>
        <translation>zxcvbnm,.  </translation>
    </message>
    <message>
        <source>QWERTYUIOP{}</source>
        <translation>QWERTYUIOP{}</translation>
    </message>
    <message>
        <source>ASDFGHJKL:&quot;</source>
        <translation>ASDFGHJKL:&quot;</translation>
    </message>
    <message>
        <source>ZXCVBNM&lt;&gt;  </source>
        <translation>ZXCVBNM&lt;&gt;  </translation>
    </message>
    <message>
        <source>1234567890  </source>
        <translation>1234567890  </translation>
    </message>
    <message>
        <source>!?&quot;#*      </source>
        <translation>!?&quot;#*      </translation>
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
        <translation>Back</translation>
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
        <translation>No translations are installed.</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>Load the oven</source>
        <translation>Load the oven</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>Open the door, put the food in and close the door: cooking starts then.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Start now</translation>
    </message>
</context>
<context>
    <name>LogbookPage</name>
    <message>
        <source>Export log file successful</source>
        <translation>Export log file successful</translation>
    </message>
    <message>
        <source>Export log file failed</source>
        <translation>Export log file failed</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logbook</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the logs.</source>
        <translation>No USB stick found. Insert one to take the logs.</translation>
    </message>
    <message>
        <source>The logs are written to the USB stick.</source>
        <translation>The logs are written to the USB stick.</translation>
    </message>
    <message>
        <source>HACCP</source>
        <translation>HACCP</translation>
    </message>
    <message>
        <source>Export HACCP successful</source>
        <translation>Export HACCP successful</translation>
    </message>
    <message>
        <source>Export HACCP failed</source>
        <translation>Export HACCP failed</translation>
    </message>
    <message>
        <source>There is no error log to export.</source>
        <translation>There is no error log to export.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Resuming... Please Wait</source>
        <translation>Resuming... Please Wait</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Wrong code. Try again.</translation>
    </message>
    <message>
        <source>This code does not open this screen.</source>
        <translation>This code does not open this screen.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Save a picture of this screen to the USB stick?</source>
        <translation>Save a picture of this screen to the USB stick?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Cooking</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Quick start</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automated</translation>
    </message>
    <message>
        <source>Cookbook</source>
        <translation>Cookbook</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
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
        <translation>Recipe editor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>Message, step %1 of %2</translation>
    </message>
    <message>
        <source>This is the last step: Stop ends the cooking.</source>
        <translation>This is the last step: Stop ends the cooking.</translation>
    </message>
    <message>
        <source>The oven waits until you go on.</source>
        <translation>The oven waits until you go on.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Go on</translation>
    </message>
</context>
<context>
    <name>ModelIdPage</name>
    <message>
        <source>Model ids</source>
        <translation>Model ids</translation>
    </message>
    <message>
        <source>No recipe</source>
        <translation>No recipe</translation>
    </message>
    <message>
        <source>No model ids are known yet.</source>
        <translation>No model ids are known yet.</translation>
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
        <translation>There are no videos on the panel.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Really Delete Movie?</source>
        <translation>Really Delete Movie?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>NewProgramDialog</name>
    <message>
        <source>New program</source>
        <translation>New programme</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Name of the program</source>
        <translation>Name of the programme</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>From %1 to %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OpenDoorDialog</name>
    <message>
        <source>Please close the door</source>
        <translation>Please close the door</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>Please open the door</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>OperatingSettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>Operating settings</translation>
    </message>
    <message>
        <source>There are no operating settings for your access level.</source>
        <translation>There are no operating settings for your access level.</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Cooking</translation>
    </message>
    <message>
        <source>Cooldown / Preheat</source>
        <translation>Cooldown / Preheat</translation>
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
        <translation>Retherm</translation>
    </message>
    <message>
        <source>Sprindo</source>
        <translation>Sprindo</translation>
    </message>
    <message>
        <source>Automated Cooking</source>
        <translation>Automated Cooking</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Water Treatment</translation>
    </message>
    <message>
        <source>Steam Generation</source>
        <translation>Steam Generation</translation>
    </message>
    <message>
        <source>Collector Box</source>
        <translation>Collector Box</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Temperature Control</translation>
    </message>
    <message>
        <source>Food Safety</source>
        <translation>Food Safety</translation>
    </message>
    <message>
        <source>Core Temperatute Probe</source>
        <translation>Core Temperature Probe</translation>
    </message>
    <message>
        <source>Aux Fan</source>
        <translation>Aux Fan</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Extraction Hood</source>
        <translation>Extraction Hood</translation>
    </message>
    <message>
        <source>Vapor Condensation</source>
        <translation>Vapour Condensation</translation>
    </message>
    <message>
        <source>Grease Separation</source>
        <translation>Grease Separation</translation>
    </message>
    <message>
        <source>Signal Tower</source>
        <translation>Signal Tower</translation>
    </message>
    <message>
        <source>Steam Protect</source>
        <translation>Steam Protect</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>System Configuration</translation>
    </message>
    <message>
        <source>Gas Burner</source>
        <translation>Gas Burner</translation>
    </message>
    <message>
        <source>Gas Settings</source>
        <translation>Gas Settings</translation>
    </message>
    <message>
        <source>Heat Sink</source>
        <translation>Heat Sink</translation>
    </message>
    <message>
        <source>Skyvantor</source>
        <translation>Skyvantor</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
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
        <translation>SmokerHeater</translation>
    </message>
    <message>
        <source>BurnerFan</source>
        <translation>BurnerFan</translation>
    </message>
    <message>
        <source>Reserved1</source>
        <translation>Reserved1</translation>
    </message>
    <message>
        <source>DehumidificationFlap</source>
        <translation>DehumidificationFlap</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>CondenserWaterValve</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>BoilerFillValve</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Spritzer</translation>
    </message>
    <message>
        <source>Reserved2</source>
        <translation>Reserved2</translation>
    </message>
    <message>
        <source>Spare1</source>
        <translation>Spare1</translation>
    </message>
    <message>
        <source>Spare2</source>
        <translation>Spare2</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>NeutralizerPump</translation>
    </message>
    <message>
        <source>DetergentPump</source>
        <translation>DetergentPump</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>CirculationPump</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>FlushPump</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>DrainPump</translation>
    </message>
    <message>
        <source>ExtractionHoodLow</source>
        <translation>ExtractionHoodLow</translation>
    </message>
    <message>
        <source>ExtractionHoodHigh</source>
        <translation>ExtractionHoodHigh</translation>
    </message>
    <message>
        <source>SignalTowerGreen</source>
        <translation>SignalTowerGreen</translation>
    </message>
    <message>
        <source>SignalTowerYellow</source>
        <translation>SignalTowerYellow</translation>
    </message>
    <message>
        <source>SignalTowerRed</source>
        <translation>SignalTowerRed</translation>
    </message>
    <message>
        <source>SignalTowerBuzzer</source>
        <translation>SignalTowerBuzzer</translation>
    </message>
    <message>
        <source>Spare24V1</source>
        <translation>Spare24V1</translation>
    </message>
    <message>
        <source>Spare24V2</source>
        <translation>Spare24V2</translation>
    </message>
    <message>
        <source>OvenHeatSink</source>
        <translation>OvenHeatSink</translation>
    </message>
    <message>
        <source>BoilerHeatSink</source>
        <translation>BoilerHeatSink</translation>
    </message>
    <message>
        <source>CoolingFans</source>
        <translation>CoolingFans</translation>
    </message>
    <message>
        <source>DoorMechanism</source>
        <translation>DoorMechanism</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>Convection1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>Convection2</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>Boiler1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>Boiler2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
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
        <translation>FLUESSIGGAS 50MBAR</translation>
    </message>
    <message>
        <source>LPG 29 37 50MBAR</source>
        <translation>LPG 29 37 50MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS 17MBAR</source>
        <translation>NATURAL GAS 17MBAR</translation>
    </message>
    <message>
        <source>PROPANE LPGE 27MBAR</source>
        <translation>PROPANE LPGE 27MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS NGN 1000PA</source>
        <translation>NATURAL GAS NGN 1000PA</translation>
    </message>
    <message>
        <source>PROPANE LPGX 2750PA</source>
        <translation>PROPANE LPGX 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS 13A 1960PA</source>
        <translation>NATURAL GAS 13A 1960PA</translation>
    </message>
    <message>
        <source>PROPANE LPGP 2750PA</source>
        <translation>PROPANE LPGP 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS KOREA</source>
        <translation>NATURAL GAS KOREA</translation>
    </message>
    <message>
        <source>PROPANE KOREA</source>
        <translation>PROPANE KOREA</translation>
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
        <translation>Oven Configuration</translation>
    </message>
    <message>
        <source>Oven size</source>
        <translation>Oven size</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Steam generation</source>
        <translation>Steam generation</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Spritzer</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Smoker</translation>
    </message>
    <message>
        <source>Basic variant</source>
        <translation>Basic variant</translation>
    </message>
    <message>
        <source>Compact edition</source>
        <translation>Compact edition</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>Trays</translation>
    </message>
</context>
<context>
    <name>OvenUseNotices</name>
    <message>
        <source>A cleaning is running. You can cook once it has ended.</source>
        <translation>A cleaning is running. You can cook once it has ended.</translation>
    </message>
    <message>
        <source>A cooking is running. End it before you start a cleaning.</source>
        <translation>A cooking is running. End it before you start a cleaning.</translation>
    </message>
    <message>
        <source>The cleaning has ended. Confirm its end, then you can cook.</source>
        <translation>The cleaning has ended. Confirm its end, then you can cook.</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Reenter Password</source>
        <translation>Reenter Password</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Wrong code. Try again.</translation>
    </message>
    <message>
        <source>The codes differ. Enter the new code again.</source>
        <translation>The codes differ. Enter the new code again.</translation>
    </message>
    <message>
        <source>The code could not be changed.</source>
        <translation>The code could not be changed.</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>Enter the current manager code.</source>
        <translation>Enter the current manager code.</translation>
    </message>
    <message>
        <source>Enter the new manager code. Leave it empty to use no code.</source>
        <translation>Enter the new manager code. Leave it empty to use no code.</translation>
    </message>
    <message>
        <source>Enter the new manager code again.</source>
        <translation>Enter the new manager code again.</translation>
    </message>
    <message>
        <source>The manager code has been removed.</source>
        <translation>The manager code has been removed.</translation>
    </message>
    <message>
        <source>The manager code has been changed.</source>
        <translation>The manager code has been changed.</translation>
    </message>
    <message>
        <source>Current code</source>
        <translation>Current code</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>PlenvariumViewController</name>
    <message>
        <source>Cookbook (*%1)</source>
        <translation>Cookbook (*%1)</translation>
    </message>
    <message>
        <source>Protected Cookbook (*%1)</source>
        <translation>Protected Cookbook (*%1)</translation>
    </message>
    <message>
        <source>morvaKey Cookbook (*%1)</source>
        <translation>morvaKey Cookbook (*%1)</translation>
    </message>
    <message>
        <source>CSV (*%1)</source>
        <translation>CSV (*%1)</translation>
    </message>
    <message>
        <source>Open Cookbook</source>
        <translation>Open Cookbook</translation>
    </message>
    <message>
        <source>The cookbook &quot;%1&quot; could not be opened.</source>
        <translation>The cookbook &quot;%1&quot; could not be opened.</translation>
    </message>
    <message>
        <source>Save Cookbook</source>
        <translation>Save Cookbook</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; exists already. Replace it?</translation>
    </message>
    <message>
        <source>The cookbook could not be saved as &quot;%1&quot;.</source>
        <translation>The cookbook could not be saved as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</source>
        <translation>Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>The picture &quot;%1&quot; could not be read.</translation>
    </message>
</context>
<context>
    <name>PrestepPanel</name>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>Preheating</translation>
    </message>
    <message>
        <source>The cabinet has reached %1 and holds it until the oven is loaded.</source>
        <translation>The cabinet has reached %1 and holds it until the oven is loaded.</translation>
    </message>
    <message>
        <source>The cabinet cools down to %1. Keep the door open.</source>
        <translation>The cabinet cools down to %1. Keep the door open.</translation>
    </message>
    <message>
        <source>The cabinet heats up to %1. Keep the door closed.</source>
        <translation>The cabinet heats up to %1. Keep the door closed.</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>Cabinet</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Holding</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Hold for</source>
        <translation>Hold for</translation>
    </message>
    <message>
        <source>Skip the cool-down</source>
        <translation>Skip the cool-down</translation>
    </message>
    <message>
        <source>Skip the preheat</source>
        <translation>Skip the preheat</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Forced rinse</source>
        <translation>Forced rinse</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>Cooling down</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>Cleaning finished</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Cleaning in progress</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</source>
        <translation>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</translation>
    </message>
    <message>
        <source>Leave the door open until the oven has cooled down.</source>
        <translation>Leave the door open until the oven has cooled down.</translation>
    </message>
    <message>
        <source>This part of the cleaning cannot be stopped.</source>
        <translation>This part of the cleaning cannot be stopped.</translation>
    </message>
    <message>
        <source>This screen stays until the cleaning allows leaving it.</source>
        <translation>This screen stays until the cleaning allows leaving it.</translation>
    </message>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>Message, step %1 of %2</translation>
    </message>
    <message>
        <source>Retherming, step %1 of %2</source>
        <translation>Retherming, step %1 of %2</translation>
    </message>
    <message>
        <source>Cooking, step %1 of %2</source>
        <translation>Cooking, step %1 of %2</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>Core temperature</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>Until stopped</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>Cabinet</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>This step</translation>
    </message>
    <message>
        <source>Change this step</source>
        <translation>Change this step</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The oven has not shown the stop yet. The panel keeps telling it to stop.</source>
        <translation>The oven has not shown the stop yet. The panel keeps telling it to stop.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough water</source>
        <translation>Not enough water</translation>
    </message>
    <message>
        <source>Boiler calcification error</source>
        <translation>Boiler calcification error</translation>
    </message>
    <message>
        <source>Temp. Electrical area too high</source>
        <translation>Temp. Electrical area too high</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Fan error</translation>
    </message>
    <message>
        <source>Burners not powered, Burner relay is off</source>
        <translation>Burners not powered, Burner relay is off</translation>
    </message>
    <message>
        <source>Gas error</source>
        <translation>Gas error</translation>
    </message>
    <message>
        <source>Water Treatment Error</source>
        <translation>Water Treatment Error</translation>
    </message>
    <message>
        <source>Oven sensor failure</source>
        <translation>Oven sensor failure</translation>
    </message>
    <message>
        <source>CTC error</source>
        <translation>CTC error</translation>
    </message>
    <message>
        <source>Boiler sensor error</source>
        <translation>Boiler sensor error</translation>
    </message>
    <message>
        <source>Boiler sensor overtemperature</source>
        <translation>Boiler sensor overtemperature</translation>
    </message>
    <message>
        <source>Bypass sensor error</source>
        <translation>Bypass sensor error</translation>
    </message>
    <message>
        <source>Bypass sensor overtemperature</source>
        <translation>Bypass sensor overtemperature</translation>
    </message>
    <message>
        <source>collector box sensor error</source>
        <translation>collector box sensor error</translation>
    </message>
    <message>
        <source>collector box sensor overtemperature</source>
        <translation>collector box sensor overtemperature</translation>
    </message>
    <message>
        <source>STP boiler error</source>
        <translation>STP boiler error</translation>
    </message>
    <message>
        <source>STP boiler overtemperature</source>
        <translation>STP boiler overtemperature</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor Error</source>
        <translation>Vapour Reduction Sensor Error</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor over temperature</source>
        <translation>Vapour Reduction Sensor over temperature</translation>
    </message>
    <message>
        <source>No temperature decrease</source>
        <translation>No temperature decrease</translation>
    </message>
    <message>
        <source>Convection heat sink probe error</source>
        <translation>Convection heat sink probe error</translation>
    </message>
    <message>
        <source>Convection heat sink overtemperature</source>
        <translation>Convection heat sink overtemperature</translation>
    </message>
    <message>
        <source>Boiler heat sink probe error</source>
        <translation>Boiler heat sink probe error</translation>
    </message>
    <message>
        <source>Boiler heat sink overtemperature</source>
        <translation>Boiler heat sink overtemperature</translation>
    </message>
    <message>
        <source>Drain Temp. Sensor error</source>
        <translation>Drain Temp. Sensor error</translation>
    </message>
    <message>
        <source>Overtemperature drain</source>
        <translation>Overtemperature drain</translation>
    </message>
    <message>
        <source>Safety Temp Limiter has tripped</source>
        <translation>Safety Temp Limiter has tripped</translation>
    </message>
    <message>
        <source>Boiler heating error</source>
        <translation>Boiler heating error</translation>
    </message>
    <message>
        <source>Boiler pump error</source>
        <translation>Boiler pump error</translation>
    </message>
    <message>
        <source>Drain pump error</source>
        <translation>Drain pump error</translation>
    </message>
    <message>
        <source>Detergent pump error</source>
        <translation>Detergent pump error</translation>
    </message>
    <message>
        <source>Neutralizer pump error</source>
        <translation>Neutralizer pump error</translation>
    </message>
    <message>
        <source>Circulation pump error</source>
        <translation>Circulation pump error</translation>
    </message>
    <message>
        <source>Cleaning: Steam error</source>
        <translation>Cleaning: Steam error</translation>
    </message>
    <message>
        <source>Cleaning: pressure switch error</source>
        <translation>Cleaning: pressure switch error</translation>
    </message>
    <message>
        <source>Pressure switch error</source>
        <translation>Pressure switch error</translation>
    </message>
    <message>
        <source>Main Contactor error</source>
        <translation>Main Contactor error</translation>
    </message>
    <message>
        <source>Door contact error</source>
        <translation>Door contact error</translation>
    </message>
    <message>
        <source>Grease separator malfunction (floater switch)</source>
        <translation>Grease separator malfunction (floater switch)</translation>
    </message>
    <message>
        <source>Grease separator malfunction (grease pump)</source>
        <translation>Grease separator malfunction (grease pump)</translation>
    </message>
    <message>
        <source>ID error</source>
        <translation>ID error</translation>
    </message>
    <message>
        <source>Cooking mode error</source>
        <translation>Cooking mode error</translation>
    </message>
    <message>
        <source>PM Error</source>
        <translation>PM Error</translation>
    </message>
    <message>
        <source>PM Error configuration</source>
        <translation>PM Error configuration</translation>
    </message>
    <message>
        <source>PM Error tunables</source>
        <translation>PM Error tunables</translation>
    </message>
    <message>
        <source>FRAM Error</source>
        <translation>FRAM Error</translation>
    </message>
    <message>
        <source>FRAM error configuration</source>
        <translation>FRAM error configuration</translation>
    </message>
    <message>
        <source>FRAM error tunables</source>
        <translation>FRAM error tunables</translation>
    </message>
    <message>
        <source>PM Error statistics</source>
        <translation>PM Error statistics</translation>
    </message>
    <message>
        <source>FRAM error statistics</source>
        <translation>FRAM error statistics</translation>
    </message>
    <message>
        <source>PM Timeout</source>
        <translation>PM Timeout</translation>
    </message>
    <message>
        <source>FRAM Timeout</source>
        <translation>FRAM Timeout</translation>
    </message>
    <message>
        <source>PM Error App Info</source>
        <translation>PM Error App Info</translation>
    </message>
    <message>
        <source>FRAM Error App Info</source>
        <translation>FRAM Error App Info</translation>
    </message>
    <message>
        <source>SD Init error</source>
        <translation>SD Init error</translation>
    </message>
    <message>
        <source>SD bad sector read error</source>
        <translation>SD bad sector read error</translation>
    </message>
    <message>
        <source>SD bad partition</source>
        <translation>SD bad partition</translation>
    </message>
    <message>
        <source>SD not formatted</source>
        <translation>SD not formatted</translation>
    </message>
    <message>
        <source>SD FAT32 error</source>
        <translation>SD FAT32 error</translation>
    </message>
    <message>
        <source>SD bad cache read</source>
        <translation>SD bad cache read</translation>
    </message>
    <message>
        <source>SD write error</source>
        <translation>SD write error</translation>
    </message>
    <message>
        <source>SD size not supported</source>
        <translation>SD size not supported</translation>
    </message>
    <message>
        <source>SD too many files open</source>
        <translation>SD too many files open</translation>
    </message>
    <message>
        <source>SD invalid filename</source>
        <translation>SD invalid filename</translation>
    </message>
    <message>
        <source>SD invalid argument</source>
        <translation>SD invalid argument</translation>
    </message>
    <message>
        <source>SD file not found</source>
        <translation>SD file not found</translation>
    </message>
    <message>
        <source>SD read only</source>
        <translation>SD read only</translation>
    </message>
    <message>
        <source>SD disk full</source>
        <translation>SD disk full</translation>
    </message>
    <message>
        <source>SD erase fail</source>
        <translation>SD erase fail</translation>
    </message>
    <message>
        <source>IO Error</source>
        <translation>IO Error</translation>
    </message>
    <message>
        <source>System health check error</source>
        <translation>System health check error</translation>
    </message>
    <message>
        <source>Communication lost</source>
        <translation>Communication lost</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Initialization error</translation>
    </message>
    <message>
        <source>UI&lt;--&gt;SIB mismatch error</source>
        <translation>UI&lt;--&gt;SIB mismatch error</translation>
    </message>
    <message>
        <source>Output components mismatch error</source>
        <translation>Output components mismatch error</translation>
    </message>
    <message>
        <source>Added for demo purposes only</source>
        <translation>Added for demo purposes only</translation>
    </message>
    <message>
        <source>Lumivector Module Overtemperature</source>
        <translation>Lumivector Module Overtemperature</translation>
    </message>
    <message>
        <source>Lumivector Brightness Problem</source>
        <translation>Lumivector Brightness Problem</translation>
    </message>
    <message>
        <source>Lumivector Camera Sharpness Problem</source>
        <translation>Lumivector Camera Sharpness Problem</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 1 Error</source>
        <translation>Lumivector Distance Sensor 1 Error</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 2 Error</source>
        <translation>Lumivector Distance Sensor 2 Error</translation>
    </message>
    <message>
        <source>Lumivector Camera Overtemperature</source>
        <translation>Lumivector Camera Overtemperature</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; Lumivector</source>
        <translation>Communication Error TavelGrip &lt;-&gt; Lumivector</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; www</source>
        <translation>Communication Error TavelGrip &lt;-&gt; www</translation>
    </message>
    <message>
        <source>Communication Error Lumivector &lt;-&gt; www</source>
        <translation>Communication Error Lumivector &lt;-&gt; www</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Reminders on</source>
        <translation>Reminders on</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Reminders off</translation>
    </message>
    <message>
        <source>Touch to switch.</source>
        <translation>Touch to switch.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Reminders from</source>
        <translation>Reminders from</translation>
    </message>
    <message>
        <source>Cleaning due at</source>
        <translation>Cleaning due at</translation>
    </message>
    <message>
        <source>The due time is not after the first reminder: only the final warning comes.</source>
        <translation>The due time is not after the first reminder: only the final warning comes.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <translation>Remind every</translation>
    </message>
</context>
<context>
    <name>ScheduledCleaningDialog</name>
    <message>
        <source>Scheduled cleaning</source>
        <translation>Scheduled cleaning</translation>
    </message>
    <message>
        <source>Scheduled for %1</source>
        <translation>Scheduled for %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>Input/Output</source>
        <translation>Input/Output</translation>
    </message>
    <message>
        <source>Switch outputs and fans, read inputs and temperatures, flush the boiler</source>
        <translation>Switch outputs and fans, read inputs and temperatures, flush the boiler</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>Visual Diagnosis</translation>
    </message>
    <message>
        <source>The oven&apos;s scheme, live, with outputs run while held</source>
        <translation>The oven&apos;s scheme, live, with outputs run while held</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Fan Status</translation>
    </message>
    <message>
        <source>Status words of the two chamber fan drives</source>
        <translation>Status words of the two chamber fan drives</translation>
    </message>
    <message>
        <source>Steam Burner</source>
        <translation>Steam Burner</translation>
    </message>
    <message>
        <source>Status words of the gas burner of the steam generator</source>
        <translation>Status words of the gas burner of the steam generator</translation>
    </message>
    <message>
        <source>Convection Burner 1</source>
        <translation>Convection Burner 1</translation>
    </message>
    <message>
        <source>Status words of the first convection gas burner</source>
        <translation>Status words of the first convection gas burner</translation>
    </message>
    <message>
        <source>Convection Burner 2</source>
        <translation>Convection Burner 2</translation>
    </message>
    <message>
        <source>Status words of the second convection gas burner</source>
        <translation>Status words of the second convection gas burner</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Finalcheck Lumivector</translation>
    </message>
    <message>
        <source>End-of-line check of the camera module</source>
        <translation>End-of-line check of the camera module</translation>
    </message>
    <message>
        <source>Oven configuration</source>
        <translation>Oven configuration</translation>
    </message>
    <message>
        <source>Model, equipment and options of this oven</source>
        <translation>Model, equipment and options of this oven</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>System Configuration</translation>
    </message>
    <message>
        <source>Every configuration word and flag of the control board</source>
        <translation>Every configuration word and flag of the control board</translation>
    </message>
    <message>
        <source>Tunable parameters</source>
        <translation>Tunable parameters</translation>
    </message>
    <message>
        <source>Limits and settings of the control board</source>
        <translation>Limits and settings of the control board</translation>
    </message>
    <message>
        <source>Sensor read-out</source>
        <translation>Sensor read-out</translation>
    </message>
    <message>
        <source>Live inputs, temperatures and outputs</source>
        <translation>Live inputs, temperatures and outputs</translation>
    </message>
    <message>
        <source>Reset Tunable Parameters</source>
        <translation>Reset Tunable Parameters</translation>
    </message>
    <message>
        <source>Set every tunable parameter of the control board to its default</source>
        <translation>Set every tunable parameter of the control board to its default</translation>
    </message>
    <message>
        <source>All tunable parameters of the control board are set to their defaults. The values set now are lost.</source>
        <translation>All tunable parameters of the control board are set to their defaults. The values set now are lost.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Resetting Tunable Parameters to Defaults</source>
        <translation>Resetting Tunable Parameters to Defaults</translation>
    </message>
</context>
<context>
    <name>ServiceViewController</name>
    <message>
        <source>Oven Temperature too high!</source>
        <translation>Oven Temperature too high!</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>That is not a number. The setting keeps its value.</source>
        <translation>That is not a number. The setting keeps its value.</translation>
    </message>
</context>
<context>
    <name>SettingsListPage</name>
    <message>
        <source>There are no settings here for your access level.</source>
        <translation>There are no settings here for your access level.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>Operating settings</translation>
    </message>
    <message>
        <source>Cooking, preheat, quick start, steam, fans and the other settings of the oven</source>
        <translation>Cooking, preheat, quick start, steam, fans and the other settings of the oven</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Alarm sounds, their volume and how long they play</source>
        <translation>Alarm sounds, their volume and how long they play</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Play or delete the videos on the panel</source>
        <translation>Play or delete the videos on the panel</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>The programs and extras the cleaning screen offers</source>
        <translation>The programmes and extras the cleaning screen offers</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>Set, change or remove the kitchen manager&apos;s code</source>
        <translation>Set, change or remove the kitchen manager&apos;s code</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language of the panel</source>
        <translation>The language of the panel</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Set the clock, 24 or 12 hours</source>
        <translation>Set the clock, 24 or 12 hours</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Where the oven is, for its local time</source>
        <translation>Where the oven is, for its local time</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Cable network: automatic or fixed address</source>
        <translation>Cable network: automatic or fixed address</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on or off, join a network</source>
        <translation>Switch Wi-Fi on or off, join a network</translation>
    </message>
    <message>
        <source>Cookbooks</source>
        <translation>Cookbooks</translation>
    </message>
    <message>
        <source>Use, create or delete a cookbook file</source>
        <translation>Use, create or delete a cookbook file</translation>
    </message>
    <message>
        <source>Model ids</source>
        <translation>Model ids</translation>
    </message>
    <message>
        <source>Which recipe answers to which model id</source>
        <translation>Which recipe answers to which model id</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>Cookbook import</translation>
    </message>
    <message>
        <source>Add a cookbook from the USB stick, use it or merge it</source>
        <translation>Add a cookbook from the USB stick, use it or merge it</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>Cookbook export</translation>
    </message>
    <message>
        <source>Copy the cookbook in use or a stored one to the USB stick</source>
        <translation>Copy the cookbook in use or a stored one to the USB stick</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logbook</translation>
    </message>
    <message>
        <source>HACCP records and the error log to the USB stick</source>
        <translation>HACCP records and the error log to the USB stick</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Versions of the software on this oven</source>
        <translation>Versions of the software on this oven</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>For service technicians: oven configuration, tunable parameters, sensors</source>
        <translation>For service technicians: oven configuration, tunable parameters, sensors</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>How the panel shows its buttons</source>
        <translation>How the panel shows its buttons</translation>
    </message>
</context>
<context>
    <name>ShelfList</name>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Load now</source>
        <translation>Load now</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Cooking</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Done: take it out</source>
        <translation>Done: take it out</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Does not fit</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Resuming</translation>
    </message>
</context>
<context>
    <name>ShutdownPage</name>
    <message>
        <source>The oven is shutting down</source>
        <translation>The oven is shutting down</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Please wait.</translation>
    </message>
</context>
<context>
    <name>SmokerBoxPanel</name>
    <message>
        <source>Take the smoker box out</source>
        <translation>Take the smoker box out</translation>
    </message>
    <message>
        <source>Put the smoker box in</source>
        <translation>Put the smoker box in</translation>
    </message>
    <message>
        <source>The smoker recipe has ended. Take the smoker box out of the oven.</source>
        <translation>The smoker recipe has ended. Take the smoker box out of the oven.</translation>
    </message>
    <message>
        <source>This recipe smokes. Fill the smoker box and put it into the oven.</source>
        <translation>This recipe smokes. Fill the smoker box and put it into the oven.</translation>
    </message>
    <message>
        <source>The box is out</source>
        <translation>The box is out</translation>
    </message>
    <message>
        <source>The box is in</source>
        <translation>The box is in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>ErrorSound</source>
        <translation>ErrorSound</translation>
    </message>
    <message>
        <source>Open door during cooking</source>
        <translation>Open door during cooking</translation>
    </message>
    <message>
        <source>Open door during cleaning</source>
        <translation>Open door during cleaning</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Plays for</source>
        <translation>Plays for</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>until confirmed</source>
        <translation>until confirmed</translation>
    </message>
    <message>
        <source>Sound files: touch one to use it for &quot;%1&quot;.</source>
        <translation>Sound files: touch one to use it for &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There are no sound files on the panel.</source>
        <translation>There are no sound files on the panel.</translation>
    </message>
</context>
<context>
    <name>SpecialPanel</name>
    <message>
        <source>Water flush</source>
        <translation>Water flush</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water.</source>
        <translation>Rinses the cooking chamber with water.</translation>
    </message>
    <message>
        <source>Multi-dose cleaning</source>
        <translation>Multi-dose cleaning</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, several doses.</source>
        <translation>Asks for detergent and care agent, several doses.</translation>
    </message>
    <message>
        <source>Single-dose cleaning</source>
        <translation>Single-dose cleaning</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, one dose each.</source>
        <translation>Asks for detergent and care agent, one dose each.</translation>
    </message>
    <message>
        <source>Semi-automatic cleaning</source>
        <translation>Semi-automatic cleaning</translation>
    </message>
    <message>
        <source>Asks for detergent flasks and descaler on the way.</source>
        <translation>Asks for detergent flasks and descaler on the way.</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>Keep as my programme</translation>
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
        <translation>Semi Automatic</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>This oven has no semi-automatic programs.</source>
        <translation>This oven has no semi-automatic programmes.</translation>
    </message>
    <message>
        <source>Choose a cleaning, Flush or Express on the Automatic tab.</source>
        <translation>Choose a cleaning, Flush or Express on the Automatic tab.</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedPage</name>
    <message>
        <source>Change the recipe</source>
        <translation>Change the recipe</translation>
    </message>
    <message>
        <source>Automated cooking</source>
        <translation>Automated cooking</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message>
        <source>Touch the recipe that is on this shelf.</source>
        <translation>Touch the recipe that is on this shelf.</translation>
    </message>
    <message>
        <source>No recipe can go in the oven now.</source>
        <translation>No recipe can go in the oven now.</translation>
    </message>
    <message>
        <source>Leave the shelf empty</source>
        <translation>Leave the shelf empty</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>Core %1</translation>
    </message>
    <message>
        <source>Put the food on the shelves shown, then close the door.</source>
        <translation>Put the food on the shelves shown, then close the door.</translation>
    </message>
    <message>
        <source>Change a shelf&apos;s recipe if it was not recognised right.</source>
        <translation>Change a shelf&apos;s recipe if it was not recognised right.</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>The oven heats up</translation>
    </message>
    <message>
        <source>Ready to load</source>
        <translation>Ready to load</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>Do not load</translation>
    </message>
    <message>
        <source>Load the oven</source>
        <translation>Load the oven</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>Please close the door</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>The oven is resting</translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation>Ready!</translation>
    </message>
    <message>
        <source>The oven heats up to its holding temperature. Loading follows when it is reached.</source>
        <translation>The oven heats up to its holding temperature. Loading follows when it is reached.</translation>
    </message>
    <message>
        <source>Open the door and put the food in: it is recognised on its shelf.</source>
        <translation>Open the door and put the food in: it is recognised on its shelf.</translation>
    </message>
    <message>
        <source>The oven is not ready for this food now. Close the door.</source>
        <translation>The oven is not ready for this food now. Close the door.</translation>
    </message>
    <message>
        <source>Put the food on a shelf; cooking starts when the door closes.</source>
        <translation>Put the food on a shelf; cooking starts when the door closes.</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>The oven goes on once the door is closed.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>Keeping warm is off. Touch the screen to warm the oven up again.</translation>
    </message>
    <message>
        <source>Open the door and take out the finished food.</source>
        <translation>Open the door and take out the finished food.</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Warm up</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recipe not allowed</source>
        <translation>Recipe not allowed</translation>
    </message>
    <message>
        <source>%1 cannot cook together with the food in the oven. Take it out again.</source>
        <translation>%1 cannot cook together with the food in the oven. Take it out again.</translation>
    </message>
    <message>
        <source>This food cannot cook together with the food in the oven. Take it out again.</source>
        <translation>This food cannot cook together with the food in the oven. Take it out again.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>Automated cooking is not available</source>
        <translation>Automated cooking is not available</translation>
    </message>
    <message>
        <source>Continuing with quick start</source>
        <translation>Continuing with quick start</translation>
    </message>
    <message>
        <source>Automated cooking cannot start now</source>
        <translation>Automated cooking cannot start now</translation>
    </message>
    <message>
        <source>Really Remove Running Recipe?</source>
        <translation>Really Remove Running Recipe?</translation>
    </message>
    <message>
        <source>This question closes in %1 s.</source>
        <translation>This question closes in %1 s.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Really Stop Tray %1?</source>
        <translation>Really Stop Tray %1?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop automated cooking?</source>
        <translation>Stop automated cooking?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>The shelves that are cooking stop and are cleared.</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>Go on cooking</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>A cooking is running. Stop it before you use quick start.</translation>
    </message>
</context>
<context>
    <name>SprindoPage</name>
    <message>
        <source>Load the shelves you chose, then close the door.</source>
        <translation>Load the shelves you chose, then close the door.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Quick start</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>The cookbook has no product groups.</source>
        <translation>The cookbook has no product groups.</translation>
    </message>
    <message>
        <source>No recipe of this group can go in the oven now.</source>
        <translation>No recipe of this group can go in the oven now.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>Core %1</translation>
    </message>
    <message>
        <source>Ready! Open the door and take out the finished shelves.</source>
        <translation>Ready! Open the door and take out the finished shelves.</translation>
    </message>
    <message>
        <source>Touch a shelf to take its food off.</source>
        <translation>Touch a shelf to take its food off.</translation>
    </message>
    <message>
        <source>Touch the shelves you load, then close the door.</source>
        <translation>Touch the shelves you load, then close the door.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation>Add a recipe</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>The oven heats up</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>Please close the door</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>Please open the door</translation>
    </message>
    <message>
        <source>The oven cools down</source>
        <translation>The oven cools down</translation>
    </message>
    <message>
        <source>Insert the smoker box</source>
        <translation>Insert the smoker box</translation>
    </message>
    <message>
        <source>Take out the smoker box</source>
        <translation>Take out the smoker box</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>The oven is resting</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>The oven goes on once the door is closed.</translation>
    </message>
    <message>
        <source>The recipe needs a cooler oven: it cools down faster with the door open.</source>
        <translation>The recipe needs a cooler oven: it cools down faster with the door open.</translation>
    </message>
    <message>
        <source>Leave the door open until the recipe&apos;s temperature is reached.</source>
        <translation>Leave the door open until the recipe&apos;s temperature is reached.</translation>
    </message>
    <message>
        <source>Keep the door closed: the oven cools down to the recipe&apos;s temperature.</source>
        <translation>Keep the door closed: the oven cools down to the recipe&apos;s temperature.</translation>
    </message>
    <message>
        <source>This oven cools down with the door closed.</source>
        <translation>This oven cools down with the door closed.</translation>
    </message>
    <message>
        <source>Put the filled smoker box in the oven and close the door.</source>
        <translation>Put the filled smoker box in the oven and close the door.</translation>
    </message>
    <message>
        <source>The smoker box is no longer needed.</source>
        <translation>The smoker box is no longer needed.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>Keeping warm is off. Touch the screen to warm the oven up again.</translation>
    </message>
    <message>
        <source>Box inserted</source>
        <translation>Box inserted</translation>
    </message>
    <message>
        <source>Box removed</source>
        <translation>Box removed</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Warm up</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>Camera Fully Functional</source>
        <translation>Camera Fully Functional</translation>
    </message>
    <message>
        <source>Starting Automated Cooking</source>
        <translation>Starting Automated Cooking</translation>
    </message>
    <message>
        <source>Stop quick start?</source>
        <translation>Stop quick start?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>The shelves that are cooking stop and are cleared.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>The oven heats up to %1 for %2. The shelves follow when it is reached.</source>
        <translation>The oven heats up to %1 for %2. The shelves follow when it is reached.</translation>
    </message>
    <message>
        <source>Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.</source>
        <translation>Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.</translation>
    </message>
</context>
<context>
    <name>SprindoViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>A cooking is running. Stop it before you use quick start.</translation>
    </message>
    <message>
        <source>Cooling down for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>Cooling down for %1 has ended before the oven was ready. Choose the recipe again.</translation>
    </message>
    <message>
        <source>Heating up for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>Heating up for %1 has ended before the oven was ready. Choose the recipe again.</translation>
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
        <translation>Fan
reduced</translation>
    </message>
    <message>
        <source>Fan
full</source>
        <translation>Fan
full</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>StepEditor</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ Step</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Choose a mode for this step.</source>
        <translation>Choose a mode for this step.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Endless</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>Core temperature</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Crisping</source>
        <translation>Crisping</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>Message to the cook</translation>
    </message>
    <message>
        <source>Go on cooking after the message</source>
        <translation>Go on cooking after the message</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hold for steam</source>
        <translation>Hold for steam</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>The oven is cooking: the steps keep their order until it stops.</source>
        <translation>The oven is cooking: the steps keep their order until it stops.</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>Message to the cook</translation>
    </message>
    <message>
        <source>core %1</source>
        <translation>core %1</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>endless</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>Add message</translation>
    </message>
</context>
<context>
    <name>TemperatureComponent</name>
    <message>
        <source>Chamber Temperature</source>
        <translation>Chamber Temperature</translation>
    </message>
    <message>
        <source>Boiler Temperature</source>
        <translation>Boiler Temperature</translation>
    </message>
    <message>
        <source>Boiler Over Temperature</source>
        <translation>Boiler Over Temperature</translation>
    </message>
    <message>
        <source>Bypass Temperature</source>
        <translation>Bypass Temperature</translation>
    </message>
    <message>
        <source>Ctc1 Temperature</source>
        <translation>Ctc1 Temperature</translation>
    </message>
    <message>
        <source>Ctc2 Temperature</source>
        <translation>Ctc2 Temperature</translation>
    </message>
    <message>
        <source>Ctc3 Temperature</source>
        <translation>Ctc3 Temperature</translation>
    </message>
    <message>
        <source>Ctc4 Temperature</source>
        <translation>Ctc4 Temperature</translation>
    </message>
    <message>
        <source>Sous Vide Temperature</source>
        <translation>Sous Vide Temperature</translation>
    </message>
    <message>
        <source>Oven Heatsink Temperature</source>
        <translation>Oven Heatsink Temperature</translation>
    </message>
    <message>
        <source>Boiler Heatsink Temperature</source>
        <translation>Boiler Heatsink Temperature</translation>
    </message>
    <message>
        <source>Drain Water Temperature</source>
        <translation>Drain Water Temperature</translation>
    </message>
    <message>
        <source>Spare 1 Temperature</source>
        <translation>Spare 1 Temperature</translation>
    </message>
    <message>
        <source>Sib Temperature</source>
        <translation>Sib Temperature</translation>
    </message>
    <message>
        <source>Board Id Voltage</source>
        <translation>Board Id Voltage</translation>
    </message>
    <message>
        <source>Reference Voltage 1</source>
        <translation>Reference Voltage 1</translation>
    </message>
    <message>
        <source>Reference Voltage 2</source>
        <translation>Reference Voltage 2</translation>
    </message>
    <message>
        <source>Tempurature Flow</source>
        <translation>Temperature Flow</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitSettings</name>
    <message>
        <source>Temperature unit</source>
        <translation>Temperature unit</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Default: empty</source>
        <translation>Default: empty</translation>
    </message>
</context>
<context>
    <name>TimeZoneList</name>
    <message>
        <source>Search, e.g. Berlin</source>
        <translation>Search, e.g. Berlin</translation>
    </message>
    <message>
        <source>No time zone matches the search.</source>
        <translation>No time zone matches the search.</translation>
    </message>
</context>
<context>
    <name>TimeZonePage</name>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Time zone now: %1</source>
        <translation>Time zone now: %1</translation>
    </message>
</context>
<context>
    <name>TrayTimerPanel</name>
    <message>
        <source>Shelf timers</source>
        <translation>Shelf timers</translation>
    </message>
    <message>
        <source>The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.</source>
        <translation>The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.</translation>
    </message>
    <message>
        <source>The recipe has ended. The oven keeps its last step going until the last timer runs out.</source>
        <translation>The recipe has ended. The oven keeps its last step going until the last timer runs out.</translation>
    </message>
    <message>
        <source>Timer for shelf %1</source>
        <translation>Timer for shelf %1</translation>
    </message>
    <message>
        <source>The timer counts down while the oven cooks.</source>
        <translation>The timer counts down while the oven cooks.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Set timer</source>
        <translation>Set timer</translation>
    </message>
    <message>
        <source>Shelf %1</source>
        <translation>Shelf %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>This oven has no shelves to time.</source>
        <translation>This oven has no shelves to time.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>Go on cooking</translation>
    </message>
</context>
<context>
    <name>TunablesPage</name>
    <message>
        <source>Tunable Parameters</source>
        <translation>Tunable Parameters</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 - %4, default = %5)</source>
        <translation>%1 = %2 (%3 - %4, default = %5)</translation>
    </message>
</context>
<context>
    <name>UnaskedEnd</name>
    <message>
        <source>Heating up has stopped before the oven was ready.</source>
        <translation>Heating up has stopped before the oven was ready.</translation>
    </message>
    <message>
        <source>Keeping the oven warm has stopped.</source>
        <translation>Keeping the oven warm has stopped.</translation>
    </message>
    <message>
        <source>The cooking of the shelves has stopped.</source>
        <translation>The cooking of the shelves has stopped.</translation>
    </message>
    <message>
        <source>The cooking has stopped.</source>
        <translation>The cooking has stopped.</translation>
    </message>
    <message>
        <source>The oven heats again for the recipe you choose next.</source>
        <translation>The oven heats again for the recipe you choose next.</translation>
    </message>
    <message>
        <source>Touch Warm up to heat the oven again.</source>
        <translation>Touch Warm up to heat the oven again.</translation>
    </message>
    <message>
        <source>Start the cooking again when you are ready.</source>
        <translation>Start the cooking again when you are ready.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>The oven&apos;s control board has restarted.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>The oven&apos;s control board did not take the panel&apos;s orders.</translation>
    </message>
    <message>
        <source>Check the food.</source>
        <translation>Check the food.</translation>
    </message>
    <message>
        <source>Cooling down has stopped before the oven was ready.</source>
        <translation>Cooling down has stopped before the oven was ready.</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Staff</source>
        <translation>Staff</translation>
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
        <translation>Developer</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>UserCleaningProfileScheduler</name>
    <message>
        <source>Time for a cleaning</source>
        <translation>Time for a cleaning</translation>
    </message>
    <message>
        <source>This is your final warning</source>
        <translation>This is your final warning</translation>
    </message>
</context>
<context>
    <name>UserProgramsPanel</name>
    <message>
        <source>No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.</source>
        <translation>No programmes of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your programme.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>No programs of your own yet.</source>
        <translation>No programmes of your own yet.</translation>
    </message>
    <message>
        <source>No programs of your own yet. Add one with the button below.</source>
        <translation>No programmes of your own yet. Add one with the button below.</translation>
    </message>
    <message>
        <source>No cleaning can be started now.</source>
        <translation>No cleaning can be started now.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>UserSettingsViewController</name>
    <message>
        <source>numberOfShelves</source>
        <translation>numberOfShelves</translation>
    </message>
    <message>
        <source>injectionInterval</source>
        <translation>injectionInterval</translation>
    </message>
    <message>
        <source>injectionTimeQuickSteam</source>
        <translation>injectionTimeQuickSteam</translation>
    </message>
    <message>
        <source>injectionTimeSteam</source>
        <translation>injectionTimeSteam</translation>
    </message>
    <message>
        <source>injectionTimeSuperSteam</source>
        <translation>injectionTimeSuperSteam</translation>
    </message>
    <message>
        <source>injectionTimeRegeneration</source>
        <translation>injectionTimeRegeneration</translation>
    </message>
    <message>
        <source>showActualChamberValues</source>
        <translation>showActualChamberValues</translation>
    </message>
    <message>
        <source>showActualCTCValues</source>
        <translation>showActualCTCValues</translation>
    </message>
    <message>
        <source>cookingResumeButton</source>
        <translation>cookingResumeButton</translation>
    </message>
    <message>
        <source>cavityHystBioRange</source>
        <translation>cavityHystBioRange</translation>
    </message>
    <message>
        <source>cavityHystReducedPowerBioRange</source>
        <translation>cavityHystReducedPowerBioRange</translation>
    </message>
    <message>
        <source>bypassHystBioRange</source>
        <translation>bypassHystBioRange</translation>
    </message>
    <message>
        <source>cavityHystAutoRange</source>
        <translation>cavityHystAutoRange</translation>
    </message>
    <message>
        <source>bypassHystAutoRange</source>
        <translation>bypassHystAutoRange</translation>
    </message>
    <message>
        <source>boilerTempDiffAutoRange</source>
        <translation>boilerTempDiffAutoRange</translation>
    </message>
    <message>
        <source>fixedCavityTempSteamRange</source>
        <translation>fixedCavityTempSteamRange</translation>
    </message>
    <message>
        <source>cavityHystQuickRange</source>
        <translation>cavityHystQuickRange</translation>
    </message>
    <message>
        <source>bypassHystQuickRange</source>
        <translation>bypassHystQuickRange</translation>
    </message>
    <message>
        <source>bypassTargetTempBio</source>
        <translation>bypassTargetTempBio</translation>
    </message>
    <message>
        <source>bypassTargetTempAutoRange</source>
        <translation>bypassTargetTempAutoRange</translation>
    </message>
    <message>
        <source>bypassTargetTempQuickRange</source>
        <translation>bypassTargetTempQuickRange</translation>
    </message>
    <message>
        <source>bypassTargetTempHotSteamRange</source>
        <translation>bypassTargetTempHotSteamRange</translation>
    </message>
    <message>
        <source>boilerHoldTimeHotSteamRange</source>
        <translation>boilerHoldTimeHotSteamRange</translation>
    </message>
    <message>
        <source>boilerTargetTempBioSteam</source>
        <translation>boilerTargetTempBioSteam</translation>
    </message>
    <message>
        <source>boilerTargetTempAutoSteam</source>
        <translation>boilerTargetTempAutoSteam</translation>
    </message>
    <message>
        <source>boilerTargetQuickSteam</source>
        <translation>boilerTargetQuickSteam</translation>
    </message>
    <message>
        <source>AutoStartMaxTemp</source>
        <translation>AutoStartMaxTemp</translation>
    </message>
    <message>
        <source>Cooldown Available</source>
        <translation>Cooldown Available</translation>
    </message>
    <message>
        <source>SafeCooldown</source>
        <translation>SafeCooldown</translation>
    </message>
    <message>
        <source>Preheat Available</source>
        <translation>Preheat Available</translation>
    </message>
    <message>
        <source>Preheat Bangbang</source>
        <translation>Preheat Bangbang</translation>
    </message>
    <message>
        <source>Preheat Tolerance</source>
        <translation>Preheat Tolerance</translation>
    </message>
    <message>
        <source>Cooldown Finish Compensation</source>
        <translation>Cooldown Finish Compensation</translation>
    </message>
    <message>
        <source>Cooldown Fanspeed</source>
        <translation>Cooldown Fanspeed</translation>
    </message>
    <message>
        <source>Preheat Tolerance Retherm</source>
        <translation>Preheat Tolerance Retherm</translation>
    </message>
    <message>
        <source>cooldownSafeCdMinValue</source>
        <translation>cooldownSafeCdMinValue</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>Preheating</translation>
    </message>
    <message>
        <source>Smart Preheat</source>
        <translation>Smart Preheat</translation>
    </message>
    <message>
        <source>Preheat with Algorithm</source>
        <translation>Preheat with Algorithm</translation>
    </message>
    <message>
        <source>Preheat Tol. Cooking</source>
        <translation>Preheat Tol. Cooking</translation>
    </message>
    <message>
        <source>Preheat Tol. Regen.</source>
        <translation>Preheat Tol. Regen.</translation>
    </message>
    <message>
        <source>Preheat Hold Time</source>
        <translation>Preheat Hold Time</translation>
    </message>
    <message>
        <source>Preheat Hold Time Secs</source>
        <translation>Preheat Hold Time Secs</translation>
    </message>
    <message>
        <source>Preheat Temp</source>
        <translation>Preheat Temp</translation>
    </message>
    <message>
        <source>Preheat Time</source>
        <translation>Preheat Time</translation>
    </message>
    <message>
        <source>Preheat Mode</source>
        <translation>Preheat Mode</translation>
    </message>
    <message>
        <source>Cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message>
        <source>Cooldown Mode</source>
        <translation>Cooldown Mode</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Safe</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Cooldown Tolerance</source>
        <translation>Cooldown Tolerance</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Cooldown Comp. Start</source>
        <translation>Cooldown Comp. Start</translation>
    </message>
    <message>
        <source>Cooldown Comp. End</source>
        <translation>Cooldown Comp. End</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Fan Speed</translation>
    </message>
    <message>
        <source>Red. Fan Speed</source>
        <translation>Red. Fan Speed</translation>
    </message>
    <message>
        <source>Cooldown subtractor</source>
        <translation>Cooldown subtractor</translation>
    </message>
    <message>
        <source>level1OnTime</source>
        <translation>level1OnTime</translation>
    </message>
    <message>
        <source>level2OnTime</source>
        <translation>level2OnTime</translation>
    </message>
    <message>
        <source>level3OnTime</source>
        <translation>level3OnTime</translation>
    </message>
    <message>
        <source>level4OnTime</source>
        <translation>level4OnTime</translation>
    </message>
    <message>
        <source>level5OnTime</source>
        <translation>level5OnTime</translation>
    </message>
    <message>
        <source>level1IntervalTime (&lt;100C)</source>
        <translation>level1IntervalTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&lt;100C)</source>
        <translation>level1InjectionTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&lt;100C)</source>
        <translation>level2IntevalTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level2InjectionTime (&lt;100C)</source>
        <translation>level2InjectionTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&lt;100C)</source>
        <translation>level3IntevalTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&lt;100C)</source>
        <translation>level3InjectionTime (&lt;100C)</translation>
    </message>
    <message>
        <source>level1IntervalTime (&gt;100C)</source>
        <translation>level1IntervalTime (&gt;100C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&gt;100C)</source>
        <translation>level1InjectionTime (&gt;100C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&gt;100C)</source>
        <translation>level2IntevalTime (&gt;100C)</translation>
    </message>
    <message>
        <source>level2InjectionTime  (&gt;100C)</source>
        <translation>level2InjectionTime  (&gt;100C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&gt;100C)</source>
        <translation>level3IntevalTime (&gt;100C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&gt;100C)</source>
        <translation>level3InjectionTime (&gt;100C)</translation>
    </message>
    <message>
        <source>flapOpenDelay</source>
        <translation>flapOpenDelay</translation>
    </message>
    <message>
        <source>cbDrainOnTime</source>
        <translation>cbDrainOnTime</translation>
    </message>
    <message>
        <source>cbDrainFrequency</source>
        <translation>cbDrainFrequency</translation>
    </message>
    <message>
        <source>cycleTime</source>
        <translation>cycleTime</translation>
    </message>
    <message>
        <source>OpenFlapWhileDoorOpen</source>
        <translation>OpenFlapWhileDoorOpen</translation>
    </message>
    <message>
        <source>level1FanOffTime</source>
        <translation>level1FanOffTime</translation>
    </message>
    <message>
        <source>level2FanOffTime</source>
        <translation>level2FanOffTime</translation>
    </message>
    <message>
        <source>level3FanOffTime</source>
        <translation>level3FanOffTime</translation>
    </message>
    <message>
        <source>level4FanOffTime</source>
        <translation>level4FanOffTime</translation>
    </message>
    <message>
        <source>level5FanOffTime</source>
        <translation>level5FanOffTime</translation>
    </message>
    <message>
        <source>maxCountOfRetries</source>
        <translation>maxCountOfRetries</translation>
    </message>
    <message>
        <source>pumpFailureTime</source>
        <translation>pumpFailureTime</translation>
    </message>
    <message>
        <source>fanLoadDelta</source>
        <translation>fanLoadDelta</translation>
    </message>
    <message>
        <source>fanLoadFailTime</source>
        <translation>fanLoadFailTime</translation>
    </message>
    <message>
        <source>abortHighTemp</source>
        <translation>abortHighTemp</translation>
    </message>
    <message>
        <source>deltaTempForCircPumpError</source>
        <translation>deltaTempForCircPumpError</translation>
    </message>
    <message>
        <source>mainsFrequency</source>
        <translation>mainsFrequency</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <source>dosageType</source>
        <translation>dosageType</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>cleanAirPumpTime</source>
        <translation>cleanAirPumpTime</translation>
    </message>
    <message>
        <source>cleanSprinleTime</source>
        <translation>cleanSprinleTime</translation>
    </message>
    <message>
        <source>cleanCareTime</source>
        <translation>cleanCareTime</translation>
    </message>
    <message>
        <source>autoCleanTemperature</source>
        <translation>autoCleanTemperature</translation>
    </message>
    <message>
        <source>autoCleanCooldown</source>
        <translation>autoCleanCooldown</translation>
    </message>
    <message>
        <source>manualCleanCooldown</source>
        <translation>manualCleanCooldown</translation>
    </message>
    <message>
        <source>banquetteCavityHyst</source>
        <translation>banquetteCavityHyst</translation>
    </message>
    <message>
        <source>banquetteBypassHyst</source>
        <translation>banquetteBypassHyst</translation>
    </message>
    <message>
        <source>banquetteBypassMinTargetTemp</source>
        <translation>banquetteBypassMinTargetTemp</translation>
    </message>
    <message>
        <source>banquetteBypassMaxTargetTemp</source>
        <translation>banquetteBypassMaxTargetTemp</translation>
    </message>
    <message>
        <source>banquetteConvPhaseTime</source>
        <translation>banquetteConvPhaseTime</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMinTime</source>
        <translation>banquetteSteamPhaseMinTime</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMaxTime</source>
        <translation>banquetteSteamPhaseMaxTime</translation>
    </message>
    <message>
        <source>plateCavityHyst</source>
        <translation>plateCavityHyst</translation>
    </message>
    <message>
        <source>plateConvPhaseTimePlate</source>
        <translation>plateConvPhaseTimePlate</translation>
    </message>
    <message>
        <source>plateSteamPhaseMinTimePlate</source>
        <translation>plateSteamPhaseMinTimePlate</translation>
    </message>
    <message>
        <source>plateSteamPhaseMaxTimePlate</source>
        <translation>plateSteamPhaseMaxTimePlate</translation>
    </message>
    <message>
        <source>plateSteamTimeFactor</source>
        <translation>plateSteamTimeFactor</translation>
    </message>
    <message>
        <source>gnCavityHyst</source>
        <translation>gnCavityHyst</translation>
    </message>
    <message>
        <source>gnBypassHyst</source>
        <translation>gnBypassHyst</translation>
    </message>
    <message>
        <source>gnBypassMinTargetTemp</source>
        <translation>gnBypassMinTargetTemp</translation>
    </message>
    <message>
        <source>gnBypassMaxTargetTemp</source>
        <translation>gnBypassMaxTargetTemp</translation>
    </message>
    <message>
        <source>gnConvPhaseTime</source>
        <translation>gnConvPhaseTime</translation>
    </message>
    <message>
        <source>gnSteamPhaseMinTime</source>
        <translation>gnSteamPhaseMinTime</translation>
    </message>
    <message>
        <source>gnSteamPhaseMaxTime</source>
        <translation>gnSteamPhaseMaxTime</translation>
    </message>
    <message>
        <source>hlphaseRetherm</source>
        <translation>hlphaseRetherm</translation>
    </message>
    <message>
        <source>hlphaseALaCarteRetherm</source>
        <translation>hlphaseALaCarteRetherm</translation>
    </message>
    <message>
        <source>regSTPhaseMultiFactorALaCarte</source>
        <translation>regSTPhaseMultiFactorALaCarte</translation>
    </message>
    <message>
        <source>Idle Temperature SRD</source>
        <translation>Idle Temperature SRD</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>Trays</translation>
    </message>
    <message>
        <source>trayStartTime</source>
        <translation>trayStartTime</translation>
    </message>
    <message>
        <source>trayEndTime</source>
        <translation>trayEndTime</translation>
    </message>
    <message>
        <source>trayStart</source>
        <translation>trayStart</translation>
    </message>
    <message>
        <source>trayEnd</source>
        <translation>trayEnd</translation>
    </message>
    <message>
        <source>semiMixStartTime</source>
        <translation>semiMixStartTime</translation>
    </message>
    <message>
        <source>semiMixEndTime</source>
        <translation>semiMixEndTime</translation>
    </message>
    <message>
        <source>semiMixStart</source>
        <translation>semiMixStart</translation>
    </message>
    <message>
        <source>semiMixEnd</source>
        <translation>semiMixEnd</translation>
    </message>
    <message>
        <source>loadStart</source>
        <translation>loadStart</translation>
    </message>
    <message>
        <source>loadEnd</source>
        <translation>loadEnd</translation>
    </message>
    <message>
        <source>automaticDoor</source>
        <translation>automaticDoor</translation>
    </message>
    <message>
        <source>door</source>
        <translation>door</translation>
    </message>
    <message>
        <source>addCookingTimeByRunningRecipe</source>
        <translation>addCookingTimeByRunningRecipe</translation>
    </message>
    <message>
        <source>percentRecipeRuntimeForTempRecovery</source>
        <translation>percentRecipeRuntimeForTempRecovery</translation>
    </message>
    <message>
        <source>ForceProductGroup</source>
        <translation>ForceProductGroup</translation>
    </message>
    <message>
        <source>enableCookingInvalid</source>
        <translation>enableCookingInvalid</translation>
    </message>
    <message>
        <source>idleTimeUntilSleep</source>
        <translation>idleTimeUntilSleep</translation>
    </message>
    <message>
        <source>loadingDoorOpenTime</source>
        <translation>loadingDoorOpenTime</translation>
    </message>
    <message>
        <source>preheatHoldingTime</source>
        <translation>preheatHoldingTime</translation>
    </message>
    <message>
        <source>preheatNotificationTime</source>
        <translation>preheatNotificationTime</translation>
    </message>
    <message>
        <source>preheatTemperature</source>
        <translation>preheatTemperature</translation>
    </message>
    <message>
        <source>preheatTolerance</source>
        <translation>preheatTolerance</translation>
    </message>
    <message>
        <source>showFavoritesOnFirstWrongDetection</source>
        <translation>showFavoritesOnFirstWrongDetection</translation>
    </message>
    <message>
        <source>peltierCoolingTemperature</source>
        <translation>peltierCoolingTemperature</translation>
    </message>
    <message>
        <source>lightBrightness</source>
        <translation>lightBrightness</translation>
    </message>
    <message>
        <source>ovenSize</source>
        <translation>ovenSize</translation>
    </message>
    <message>
        <source>trayMode</source>
        <translation>trayMode</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>Bake</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>enable camera</source>
        <translation>enable camera</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Location Name</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>Telephone Number</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>waterHardness</source>
        <translation>waterHardness</translation>
    </message>
    <message>
        <source>cartridgeChangeMessage</source>
        <translation>cartridgeChangeMessage</translation>
    </message>
    <message>
        <source>cartridgeChangeNotification</source>
        <translation>cartridgeChangeNotification</translation>
    </message>
    <message>
        <source>spritzerWaterLowTime</source>
        <translation>spritzerWaterLowTime</translation>
    </message>
    <message>
        <source>lowWaterTimeDelay</source>
        <translation>lowWaterTimeDelay</translation>
    </message>
    <message>
        <source>autoSteamGeneratorFlush</source>
        <translation>autoSteamGeneratorFlush</translation>
    </message>
    <message>
        <source>fillValveOnTime</source>
        <translation>fillValveOnTime</translation>
    </message>
    <message>
        <source>heaterMaxOnTime</source>
        <translation>heaterMaxOnTime</translation>
    </message>
    <message>
        <source>lowWaterTimeRun</source>
        <translation>lowWaterTimeRun</translation>
    </message>
    <message>
        <source>lowWaterTimeStop</source>
        <translation>lowWaterTimeStop</translation>
    </message>
    <message>
        <source>preheatTemp</source>
        <translation>preheatTemp</translation>
    </message>
    <message>
        <source>preheatHyst</source>
        <translation>preheatHyst</translation>
    </message>
    <message>
        <source>overTempProbeFailTemp</source>
        <translation>overTempProbeFailTemp</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTime</source>
        <translation>overTempProbeFailTempTime</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTimeStandby</source>
        <translation>overTempProbeFailTempTimeStandby</translation>
    </message>
    <message>
        <source>viewScaleDegree</source>
        <translation>viewScaleDegree</translation>
    </message>
    <message>
        <source>lowProbeCalcificationFailTime</source>
        <translation>lowProbeCalcificationFailTime</translation>
    </message>
    <message>
        <source>scaleTempDiff</source>
        <translation>scaleTempDiff</translation>
    </message>
    <message>
        <source>descalePercentage</source>
        <translation>descalePercentage</translation>
    </message>
    <message>
        <source>calcificationTempDiff1</source>
        <translation>calcificationTempDiff1</translation>
    </message>
    <message>
        <source>calcificationTempDiff2</source>
        <translation>calcificationTempDiff2</translation>
    </message>
    <message>
        <source>calcificationTempDiff3</source>
        <translation>calcificationTempDiff3</translation>
    </message>
    <message>
        <source>calcificationTempDiff4</source>
        <translation>calcificationTempDiff4</translation>
    </message>
    <message>
        <source>calcificationTempDiff5</source>
        <translation>calcificationTempDiff5</translation>
    </message>
    <message>
        <source>flushBypassCount</source>
        <translation>flushBypassCount</translation>
    </message>
    <message>
        <source>hygeneFlush</source>
        <translation>hygeneFlush</translation>
    </message>
    <message>
        <source>maxTempBoilerDrain</source>
        <translation>maxTempBoilerDrain</translation>
    </message>
    <message>
        <source>boilerPreheat</source>
        <translation>boilerPreheat</translation>
    </message>
    <message>
        <source>calcificationStatus</source>
        <translation>calcificationStatus</translation>
    </message>
    <message>
        <source>salinationFactor</source>
        <translation>salinationFactor</translation>
    </message>
    <message>
        <source>calcificationGradHeatExchStatus</source>
        <translation>calcificationGradHeatExchStatus</translation>
    </message>
    <message>
        <source>calcificationBoilerFloor</source>
        <translation>calcificationBoilerFloor</translation>
    </message>
    <message>
        <source>waterDrainHighTemp</source>
        <translation>waterDrainHighTemp</translation>
    </message>
    <message>
        <source>coolingTemp</source>
        <translation>coolingTemp</translation>
    </message>
    <message>
        <source>coolingHyst</source>
        <translation>coolingHyst</translation>
    </message>
    <message>
        <source>errorTime</source>
        <translation>errorTime</translation>
    </message>
    <message>
        <source>drainPumpCoolingTriggerTime</source>
        <translation>drainPumpCoolingTriggerTime</translation>
    </message>
    <message>
        <source>steamMultiplicationFactor</source>
        <translation>steamMultiplicationFactor</translation>
    </message>
    <message>
        <source>combiMultiplicationFactor</source>
        <translation>combiMultiplicationFactor</translation>
    </message>
    <message>
        <source>convMultiplicationFactor</source>
        <translation>convMultiplicationFactor</translation>
    </message>
    <message>
        <source>steamIIRCompensationDivisor</source>
        <translation>steamIIRCompensationDivisor</translation>
    </message>
    <message>
        <source>combiIIRCompensationDivisor</source>
        <translation>combiIIRCompensationDivisor</translation>
    </message>
    <message>
        <source>convIIRCompensationDivisor</source>
        <translation>convIIRCompensationDivisor</translation>
    </message>
    <message>
        <source>brownoutRecoveryTime</source>
        <translation>brownoutRecoveryTime</translation>
    </message>
    <message>
        <source>brownoutCompensation</source>
        <translation>brownoutCompensation</translation>
    </message>
    <message>
        <source>warmStartTrackingInterval</source>
        <translation>warmStartTrackingInterval</translation>
    </message>
    <message>
        <source>HACCPRecInterval</source>
        <translation>HACCPRecInterval</translation>
    </message>
    <message>
        <source>CTP</source>
        <translation>CTP</translation>
    </message>
    <message>
        <source>ctcOffset1</source>
        <translation>ctcOffset1</translation>
    </message>
    <message>
        <source>ctcOffset2</source>
        <translation>ctcOffset2</translation>
    </message>
    <message>
        <source>ctcOffset3</source>
        <translation>ctcOffset3</translation>
    </message>
    <message>
        <source>ctcOffset4</source>
        <translation>ctcOffset4</translation>
    </message>
    <message>
        <source>sousVideOffset</source>
        <translation>sousVideOffset</translation>
    </message>
    <message>
        <source>fanPermaturelyOn</source>
        <translation>fanPermaturelyOn</translation>
    </message>
    <message>
        <source>errorTemp</source>
        <translation>errorTemp</translation>
    </message>
    <message>
        <source>onTemp</source>
        <translation>onTemp</translation>
    </message>
    <message>
        <source>hyst</source>
        <translation>hyst</translation>
    </message>
    <message>
        <source>hystE</source>
        <translation>hystE</translation>
    </message>
    <message>
        <source>steamOnTemp</source>
        <translation>steamOnTemp</translation>
    </message>
    <message>
        <source>convOnTemp</source>
        <translation>convOnTemp</translation>
    </message>
    <message>
        <source>combiOnTemp</source>
        <translation>combiOnTemp</translation>
    </message>
    <message>
        <source>steamMinTemp</source>
        <translation>steamMinTemp</translation>
    </message>
    <message>
        <source>steamMaxTemp</source>
        <translation>steamMaxTemp</translation>
    </message>
    <message>
        <source>convMinTemp</source>
        <translation>convMinTemp</translation>
    </message>
    <message>
        <source>convMaxTemp</source>
        <translation>convMaxTemp</translation>
    </message>
    <message>
        <source>combiMinTemp</source>
        <translation>combiMinTemp</translation>
    </message>
    <message>
        <source>combiMaxTemp</source>
        <translation>combiMaxTemp</translation>
    </message>
    <message>
        <source>runDirectionSwitchTime</source>
        <translation>runDirectionSwitchTime</translation>
    </message>
    <message>
        <source>rampUpTime</source>
        <translation>rampUpTime</translation>
    </message>
    <message>
        <source>rampDownTime</source>
        <translation>rampDownTime</translation>
    </message>
    <message>
        <source>speedRegulationFailTime</source>
        <translation>speedRegulationFailTime</translation>
    </message>
    <message>
        <source>speedRegulationRange</source>
        <translation>speedRegulationRange</translation>
    </message>
    <message>
        <source>cyclicModeActivationTemp</source>
        <translation>cyclicModeActivationTemp</translation>
    </message>
    <message>
        <source>cyclicModeShort</source>
        <translation>cyclicModeShort</translation>
    </message>
    <message>
        <source>cyclicModeLong</source>
        <translation>cyclicModeLong</translation>
    </message>
    <message>
        <source>pulsingOnTime</source>
        <translation>pulsingOnTime</translation>
    </message>
    <message>
        <source>pulsingOffTime</source>
        <translation>pulsingOffTime</translation>
    </message>
    <message>
        <source>doorCloseFanWaitTime</source>
        <translation>doorCloseFanWaitTime</translation>
    </message>
    <message>
        <source>fanReverseDelay</source>
        <translation>fanReverseDelay</translation>
    </message>
    <message>
        <source>standbyMode</source>
        <translation>standbyMode</translation>
    </message>
    <message>
        <source>runTimeAfterDoorIsClosed</source>
        <translation>runTimeAfterDoorIsClosed</translation>
    </message>
    <message>
        <source>runTimeAfterFlapIsClosed</source>
        <translation>runTimeAfterFlapIsClosed</translation>
    </message>
    <message>
        <source>switchOnTimeBeforeRecipeEnds</source>
        <translation>switchOnTimeBeforeRecipeEnds</translation>
    </message>
    <message>
        <source>offTemp</source>
        <translation>offTemp</translation>
    </message>
    <message>
        <source>exhCoolingOnTime</source>
        <translation>exhCoolingOnTime</translation>
    </message>
    <message>
        <source>exhCoolingOffTime</source>
        <translation>exhCoolingOffTime</translation>
    </message>
    <message>
        <source>Grease Separation Syst.</source>
        <translation>Grease Separation Syst.</translation>
    </message>
    <message>
        <source>gsCavityOnTemp</source>
        <translation>gsCavityOnTemp</translation>
    </message>
    <message>
        <source>gsBypassOnTemp</source>
        <translation>gsBypassOnTemp</translation>
    </message>
    <message>
        <source>buzzerMode</source>
        <translation>buzzerMode</translation>
    </message>
    <message>
        <source>lightMode</source>
        <translation>lightMode</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>doorOpenDelay</source>
        <translation>doorOpenDelay</translation>
    </message>
    <message>
        <source>Oven Model</source>
        <translation>Oven Model</translation>
    </message>
    <message>
        <source>Heating method</source>
        <translation>Heating method</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Voltage codes</source>
        <translation>Voltage codes</translation>
    </message>
    <message>
        <source>Oven Config Steam</source>
        <translation>Oven Config Steam</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Spritzer</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Gas Type</translation>
    </message>
    <message>
        <source>Serialnumber</source>
        <translation>Serialnumber</translation>
    </message>
    <message>
        <source>Num Ctc</source>
        <translation>Num Ctc</translation>
    </message>
    <message>
        <source>Max Temperature</source>
        <translation>Max Temperature</translation>
    </message>
    <message>
        <source>VFD Vendor</source>
        <translation>VFD Vendor</translation>
    </message>
    <message>
        <source>Num of VFDs</source>
        <translation>Num of VFDs</translation>
    </message>
    <message>
        <source>Burner Vendor</source>
        <translation>Burner Vendor</translation>
    </message>
    <message>
        <source>Extraction Hood Type</source>
        <translation>Extraction Hood Type</translation>
    </message>
    <message>
        <source>Num of Cooling Fans</source>
        <translation>Num of Cooling Fans</translation>
    </message>
    <message>
        <source>Cooling Fan Mode</source>
        <translation>Cooling Fan Mode</translation>
    </message>
    <message>
        <source>Finalcheck</source>
        <translation>Finalcheck</translation>
    </message>
    <message>
        <source>Auto-clean System</source>
        <translation>Auto-clean System</translation>
    </message>
    <message>
        <source>Door Venting Switch</source>
        <translation>Door Venting Switch</translation>
    </message>
    <message>
        <source>Reduced Power Continuous</source>
        <translation>Reduced Power Continuous</translation>
    </message>
    <message>
        <source>Exhibition Mode</source>
        <translation>Exhibition Mode</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Smoker</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Boiler Stand-by Preheat</source>
        <translation>Boiler Stand-by Preheat</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Door lock</translation>
    </message>
    <message>
        <source>Vapor Condensation Syst.</source>
        <translation>Vapour Condensation Syst.</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>Water Treatment</translation>
    </message>
    <message>
        <source>Water Treatment Switch NC</source>
        <translation>Water Treatment Switch NC</translation>
    </message>
    <message>
        <source>Single Dosage Cleaning</source>
        <translation>Single Dosage Cleaning</translation>
    </message>
    <message>
        <source>modelnumber</source>
        <translation>modelnumber</translation>
    </message>
    <message>
        <source>Brevante</source>
        <translation>Brevante</translation>
    </message>
    <message>
        <source>cbCoolFillSeconds</source>
        <translation>cbCoolFillSeconds</translation>
    </message>
    <message>
        <source>cbSectionAFillSeconds</source>
        <translation>cbSectionAFillSeconds</translation>
    </message>
    <message>
        <source>cbSectionBFillSeconds</source>
        <translation>cbSectionBFillSeconds</translation>
    </message>
    <message>
        <source>Lumivector Demo</source>
        <translation>Lumivector Demo</translation>
    </message>
    <message>
        <source>Lumivector Demo IP</source>
        <translation>Lumivector Demo IP</translation>
    </message>
    <message>
        <source>convBurnerMinRunTime</source>
        <translation>convBurnerMinRunTime</translation>
    </message>
    <message>
        <source>convBurnerMinBreakTime</source>
        <translation>convBurnerMinBreakTime</translation>
    </message>
    <message>
        <source>convBurnerFanMinSpeed</source>
        <translation>convBurnerFanMinSpeed</translation>
    </message>
    <message>
        <source>convBurnerFanMaxSpeed</source>
        <translation>convBurnerFanMaxSpeed</translation>
    </message>
    <message>
        <source>convBurnerFanStartSpeed</source>
        <translation>convBurnerFanStartSpeed</translation>
    </message>
    <message>
        <source>convBurnerPrePurgeTime</source>
        <translation>convBurnerPrePurgeTime</translation>
    </message>
    <message>
        <source>convBurner2PrePurgeTime</source>
        <translation>convBurner2PrePurgeTime</translation>
    </message>
    <message>
        <source>convBurnerStabilizationTime</source>
        <translation>convBurnerStabilizationTime</translation>
    </message>
    <message>
        <source>steamBurnerMinRunTime</source>
        <translation>steamBurnerMinRunTime</translation>
    </message>
    <message>
        <source>steamBurnerMinBreakTime</source>
        <translation>steamBurnerMinBreakTime</translation>
    </message>
    <message>
        <source>steamBurnerFanMinSpeed</source>
        <translation>steamBurnerFanMinSpeed</translation>
    </message>
    <message>
        <source>steamBurnerFanMaxSpeed</source>
        <translation>steamBurnerFanMaxSpeed</translation>
    </message>
    <message>
        <source>steamBurnerFanStartSpeed</source>
        <translation>steamBurnerFanStartSpeed</translation>
    </message>
    <message>
        <source>steamBurnerPrePurgeTime</source>
        <translation>steamBurnerPrePurgeTime</translation>
    </message>
    <message>
        <source>burnerPostPurgeTimeBase</source>
        <translation>burnerPostPurgeTimeBase</translation>
    </message>
    <message>
        <source>steamBurnerStabilizationTime</source>
        <translation>steamBurnerStabilizationTime</translation>
    </message>
    <message>
        <source>burnerDelayOnStartUp</source>
        <translation>burnerDelayOnStartUp</translation>
    </message>
    <message>
        <source>burnerCommLossRetries</source>
        <translation>burnerCommLossRetries</translation>
    </message>
    <message>
        <source>burnerCommRecoveryFrequency</source>
        <translation>burnerCommRecoveryFrequency</translation>
    </message>
    <message>
        <source>burnerCommTimeout</source>
        <translation>burnerCommTimeout</translation>
    </message>
    <message>
        <source>burnerWatchdogTime</source>
        <translation>burnerWatchdogTime</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTime</source>
        <translation>burnerAutomaticResetTime</translation>
    </message>
    <message>
        <source>cooldownActiveTempTolerance</source>
        <translation>cooldownActiveTempTolerance</translation>
    </message>
    <message>
        <source>cooldownAvailability</source>
        <translation>cooldownAvailability</translation>
    </message>
    <message>
        <source>cooldownFanSpeed</source>
        <translation>cooldownFanSpeed</translation>
    </message>
    <message>
        <source>cooldownFinishCompensation</source>
        <translation>cooldownFinishCompensation</translation>
    </message>
    <message>
        <source>serviceTelephoneNumber</source>
        <translation>serviceTelephoneNumber</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTimeHigh</source>
        <translation>burnerAutomaticResetTimeHigh</translation>
    </message>
    <message>
        <source>convBurnersDelay</source>
        <translation>convBurnersDelay</translation>
    </message>
    <message>
        <source>convSteamBurnerDelay</source>
        <translation>convSteamBurnerDelay</translation>
    </message>
    <message>
        <source>pumpTimeCoefficient</source>
        <translation>pumpTimeCoefficient</translation>
    </message>
    <message>
        <source>RunTimeAfterSwitchOff</source>
        <translation>RunTimeAfterSwitchOff</translation>
    </message>
    <message>
        <source>proportionalGain</source>
        <translation>proportionalGain</translation>
    </message>
    <message>
        <source>integralTime</source>
        <translation>integralTime</translation>
    </message>
    <message>
        <source>derivateTime</source>
        <translation>derivateTime</translation>
    </message>
    <message>
        <source>fanOnTemp</source>
        <translation>fanOnTemp</translation>
    </message>
    <message>
        <source>fanHyst</source>
        <translation>fanHyst</translation>
    </message>
    <message>
        <source>iconsWithText</source>
        <translation>iconsWithText</translation>
    </message>
    <message>
        <source>Skyvantor Active</source>
        <translation>Skyvantor Active</translation>
    </message>
</context>
<context>
    <name>Visual</name>
    <message>
        <source>DehumidificationFlap</source>
        <translation>DehumidificationFlap</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>CondenserWaterValve</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>NeutralizerPump</translation>
    </message>
    <message>
        <source>Care Pump</source>
        <translation>Care Pump</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>CirculationPump</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>FlushPump</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>DrainPump</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>BoilerFillValve</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>Spritzer</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>Boiler1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>Boiler2</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>Convection1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>Convection2</translation>
    </message>
    <message>
        <source>Cooling Fans</source>
        <translation>Cooling Fans</translation>
    </message>
    <message>
        <source>Oven Fan</source>
        <translation>Oven Fan</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>Visual Diagnosis</translation>
    </message>
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Wi-Fi is off. Switch it on to see the networks in reach.</source>
        <translation>Wi-Fi is off. Switch it on to see the networks in reach.</translation>
    </message>
    <message>
        <source>Networks in reach: touch one to connect.</source>
        <translation>Networks in reach: touch one to connect.</translation>
    </message>
    <message>
        <source>No networks found. Touch &quot;Search&quot; to look again.</source>
        <translation>No networks found. Touch &quot;Search&quot; to look again.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Delete Wi-Fi settings</source>
        <translation>Delete Wi-Fi settings</translation>
    </message>
    <message>
        <source>Password of this network</source>
        <translation>Password of this network</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Connect to this network?</source>
        <translation>Connect to this network?</translation>
    </message>
    <message>
        <source>Really Delete Wifi Settings?</source>
        <translation>Really Delete Wifi Settings?</translation>
    </message>
    <message>
        <source>The stored networks and their passwords are deleted.</source>
        <translation>The stored networks and their passwords are deleted.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>At least %1 characters.</source>
        <translation>At least %1 characters.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Choose an update package</source>
        <translation>Choose an update package</translation>
    </message>
    <message>
        <source>No update packages found</source>
        <translation>No update packages found</translation>
    </message>
</context>
<context>
    <name>settings screen</name>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
</context>
</TS>
