<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AlgorithmDialog</name>
    <message>
        <source>Mode of this step</source>
        <translation>此步骤的模式</translation>
    </message>
    <message>
        <source>The oven offers no mode at the moment. See the error list.</source>
        <translation>烤箱目前无可用模式。请查看错误列表。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AutomaticCleaningExtrasConfigurator</name>
    <message>
        <source>Light</source>
        <translation>轻度</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中度</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>重度</translation>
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
        <translation>冲洗</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>快速</translation>
    </message>
</context>
<context>
    <name>AutomaticPanel</name>
    <message>
        <source>Soiling level</source>
        <translation>脏污程度</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Water flush only</source>
        <translation>仅用水冲洗</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water, without detergent.</source>
        <translation>只用水冲洗炉腔，不加清洁剂。</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>蒸汽消毒</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>烘干</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>保存为我的程序</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
</context>
<context>
    <name>BaseApplication</name>
    <message>
        <source>Blackout Duration Exceeded
Please Remove Food!
Cooking Interrupted for %1 Minutes</source>
        <translation>停电时间过长
请取出食物！
烹饪已中断 %1 分钟</translation>
    </message>
</context>
<context>
    <name>BoilerComponent</name>
    <message>
        <source>Boiler</source>
        <translation>蒸汽发生器</translation>
    </message>
    <message>
        <source>Boiler Flush</source>
        <translation>蒸汽发生器冲洗</translation>
    </message>
    <message>
        <source>The control board flushes the boiler now.</source>
        <translation>控制板正在冲洗蒸汽发生器。</translation>
    </message>
</context>
<context>
    <name>BoilerFlushDialogs</name>
    <message>
        <source>Boiler flush</source>
        <translation>蒸汽发生器冲洗</translation>
    </message>
    <message>
        <source>The boiler should be flushed to remove scale. Flush it now?</source>
        <translation>蒸汽发生器需要冲洗以去除水垢。现在冲洗吗？</translation>
    </message>
    <message>
        <source>Flush now</source>
        <translation>立即冲洗</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>The boiler must be flushed. The flush has started.</source>
        <translation>蒸汽发生器必须冲洗。冲洗已开始。</translation>
    </message>
    <message>
        <source>The boiler is being flushed. This takes a few minutes.</source>
        <translation>正在冲洗蒸汽发生器，需要几分钟。</translation>
    </message>
</context>
<context>
    <name>ChoiceEditor</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>This setting offers no choices.</source>
        <translation>此设置没有可选项。</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>默认值：%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CleaningManager</name>
    <message>
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>No Cleaner</source>
        <translation>无清洁剂</translation>
    </message>
</context>
<context>
    <name>CleaningPage</name>
    <message>
        <source>Close the door</source>
        <translation>请关门</translation>
    </message>
    <message>
        <source>The cleaning goes on once the oven door is closed.</source>
        <translation>关上炉门后清洁将继续。</translation>
    </message>
    <message>
        <source>The oven is too hot</source>
        <translation>烤箱温度过高</translation>
    </message>
    <message>
        <source>Open the door so the cooking chamber can cool down.</source>
        <translation>请打开炉门，让炉腔冷却。</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在冷却</translation>
    </message>
    <message>
        <source>Keep the door closed while the oven cools down for the cleaning.</source>
        <translation>烤箱为清洁而冷却时，请保持炉门关闭。</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>请开门</translation>
    </message>
    <message>
        <source>Open the oven door to go on.</source>
        <translation>打开炉门以继续。</translation>
    </message>
    <message>
        <source>Remove the food</source>
        <translation>请取出食物</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber.</source>
        <translation>请从炉腔中取出所有食物和容器。</translation>
    </message>
    <message>
        <source>Add detergent</source>
        <translation>加入清洁剂</translation>
    </message>
    <message>
        <source>Put the detergent into the cooking chamber, close the door and confirm.</source>
        <translation>将清洁剂放入炉腔，关门后确认。</translation>
    </message>
    <message>
        <source>Add care agent</source>
        <translation>加入护理剂</translation>
    </message>
    <message>
        <source>Put the care agent into the cooking chamber, close the door and confirm.</source>
        <translation>将护理剂放入炉腔，关门后确认。</translation>
    </message>
    <message>
        <source>Insert detergent flasks</source>
        <translation>装入清洁剂瓶</translation>
    </message>
    <message>
        <source>Insert the detergent flasks, close the door and confirm.</source>
        <translation>装入清洁剂瓶，关门后确认。</translation>
    </message>
    <message>
        <source>Add descaler</source>
        <translation>加入除垢剂</translation>
    </message>
    <message>
        <source>Put the descaler into the cooking chamber, close the door and confirm.</source>
        <translation>将除垢剂放入炉腔，关门后确认。</translation>
    </message>
    <message>
        <source>No water</source>
        <translation>无水</translation>
    </message>
    <message>
        <source>Open the water supply, then confirm to go on.</source>
        <translation>打开进水阀，然后确认以继续。</translation>
    </message>
    <message>
        <source>Detergent empty</source>
        <translation>清洁剂已用完</translation>
    </message>
    <message>
        <source>Refill the detergent, then confirm: the pump is primed and the step runs again.</source>
        <translation>请补充清洁剂后确认：泵将重新注液，该步骤再次运行。</translation>
    </message>
    <message>
        <source>Care agent empty</source>
        <translation>护理剂已用完</translation>
    </message>
    <message>
        <source>Refill the care agent, then confirm: the pump is primed and the step runs again.</source>
        <translation>请补充护理剂后确认：泵将重新注液，该步骤再次运行。</translation>
    </message>
    <message>
        <source>Cleaning problem</source>
        <translation>清洁故障</translation>
    </message>
    <message>
        <source>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</source>
        <translation>烤箱报告清洁故障。确认后结束清洁；详情见错误列表。</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>清洁完成</translation>
    </message>
    <message>
        <source>The oven is clean. Open and close the door, or confirm here.</source>
        <translation>烤箱已清洁。请开关一次炉门，或在此确认。</translation>
    </message>
    <message>
        <source>Choose one of your programs.</source>
        <translation>请选择您的一个程序。</translation>
    </message>
    <message>
        <source>Choose a soiling level and a cleaning.</source>
        <translation>请选择脏污程度和清洁方式。</translation>
    </message>
    <message>
        <source>Choose a program.</source>
        <translation>请选择一个程序。</translation>
    </message>
    <message>
        <source>This program is not installed on this oven.</source>
        <translation>此烤箱未安装该程序。</translation>
    </message>
    <message>
        <source>Your programs could not be saved. The change is lost at the next start.</source>
        <translation>无法保存您的程序。下次启动时此更改将丢失。</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>My programs</source>
        <translation>我的程序</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</source>
        <translation>从炉腔中取出所有食物和容器并关门，清洁随即开始。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the cleaning?</source>
        <translation>停止清洁吗？</translation>
    </message>
    <message>
        <source>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</source>
        <translation>炉腔内已有清洁剂：烤箱会先将其冲净。冲洗无法停止。</translation>
    </message>
    <message>
        <source>The cleaning ends now.</source>
        <translation>清洁现在结束。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Delete this program?</source>
        <translation>删除此程序吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Service code: the cleaning ends without forced rinse.</source>
        <translation>服务代码：清洁结束，不进行强制冲洗。</translation>
    </message>
    <message>
        <source>This code does not allow it.</source>
        <translation>此代码无此权限。</translation>
    </message>
    <message>
        <source>Nothing is working!
Wash out manually!</source>
        <translation>系统无法运行！
请手动冲洗！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Really Cancel Cleaning?</source>
        <translation>确定取消清洁吗？</translation>
    </message>
    <message>
        <source>Forced Rinsing Required!</source>
        <translation>需要强制冲洗！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Really Delete Cleaning Profile?</source>
        <translation>确定删除清洁方案吗？</translation>
    </message>
    <message>
        <source>The cleaning did not start</source>
        <translation>清洁未启动</translation>
    </message>
    <message>
        <source>The cleaning unit did not answer. Try again; if it happens again, call the service.</source>
        <translation>清洁单元无响应。请重试；如再次发生，请联系售后服务。</translation>
    </message>
    <message>
        <source>The oven is clean. Confirm here.</source>
        <translation>烤箱已清洁。请在此确认。</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>Rinsing finished</source>
        <translation>冲洗已完成</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here.</source>
        <translation>清洁未进行到底。烤箱已冲洗，但并不干净。请开关一次炉门，或在此确认。</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.</source>
        <translation>清洁未进行到底。烤箱已冲洗，但并不干净。请在此确认。</translation>
    </message>
    <message>
        <source>Cleaning interrupted</source>
        <translation>清洁已中断</translation>
    </message>
    <message>
        <source>The oven stopped the cleaning. It did not run to its end: the oven is not clean.</source>
        <translation>烤箱已停止清洁。清洁未进行到底：烤箱并不干净。</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped</source>
        <translation>清洁已无法停止</translation>
    </message>
    <message>
        <source>Less time is left than the rinse after a stop would take, so the cleaning runs to its end.</source>
        <translation>剩余时间比停止后冲洗所需的时间还短，因此清洁将进行到底。</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped: it runs to its end.</source>
        <translation>清洁已无法停止：将进行到底。</translation>
    </message>
    <message>
        <source>This oven does not run the program chosen. Choose another one.</source>
        <translation>此烤箱不运行所选程序。请选择其他程序。</translation>
    </message>
    <message>
        <source>The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.</source>
        <translation>烤箱尚未显示清洁已停止。面板会继续通知它；显示后即可开始烹饪和清洁。</translation>
    </message>
    <message>
        <source>The cleaning is being stopped. The panel keeps telling the oven until it shows it.</source>
        <translation>正在停止清洁。面板会继续通知烤箱，直到其显示为止。</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>烤箱的控制板已重新启动。</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>烤箱的控制板未接受面板的指令。</translation>
    </message>
</context>
<context>
    <name>CleaningSettingsPage</name>
    <message>
        <source>Soiling level 1</source>
        <translation>脏污程度 1</translation>
    </message>
    <message>
        <source>Soiling level 2</source>
        <translation>脏污程度 2</translation>
    </message>
    <message>
        <source>Soiling level 3</source>
        <translation>脏污程度 3</translation>
    </message>
    <message>
        <source>Soiling level 4</source>
        <translation>脏污程度 4</translation>
    </message>
    <message>
        <source>Water flush</source>
        <translation>清水冲洗</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>蒸汽消毒</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>烘干</translation>
    </message>
    <message>
        <source>My programs tab</source>
        <translation>“我的程序”标签</translation>
    </message>
    <message>
        <source>Automatic tab</source>
        <translation>“自动”标签</translation>
    </message>
    <message>
        <source>Special programs tab</source>
        <translation>“特殊程序”标签</translation>
    </message>
    <message>
        <source>The cleaning settings could not be saved. The switches go back to their saved state at the next start.</source>
        <translation>无法保存清洁设置。下次启动时开关将恢复为已保存的状态。</translation>
    </message>
    <message>
        <source>The cleaning screen offers what is switched on.</source>
        <translation>清洁界面只显示已开启的项目。</translation>
    </message>
</context>
<context>
    <name>CloseDoorOverlay</name>
    <message>
        <source>Please close the door.</source>
        <translation>请关上炉门。</translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Enter the code</source>
        <translation>输入代码</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Access code</source>
        <translation>访问代码</translation>
    </message>
    <message>
        <source>Enter your access code.</source>
        <translation>请输入您的访问代码。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConfigRow</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>CookbookExportPage</name>
    <message>
        <source>Cookbook export successful</source>
        <translation>菜谱集导出成功</translation>
    </message>
    <message>
        <source>Cookbook export failed</source>
        <translation>菜谱集导出失败</translation>
    </message>
    <message>
        <source>Export stored cookbook</source>
        <translation>导出已存菜谱集</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>导出菜谱集</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the cookbook.</source>
        <translation>未找到U盘。请插入U盘以保存菜谱集。</translation>
    </message>
    <message>
        <source>Choose the cookbook to copy to the USB stick.</source>
        <translation>请选择要复制到U盘的菜谱集。</translation>
    </message>
    <message>
        <source>Export current cookbook</source>
        <translation>导出当前菜谱集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CookbookFileChooser</name>
    <message>
        <source>No cookbook files found.</source>
        <translation>未找到菜谱集文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CookbookFileSettingsPage</name>
    <message>
        <source>Cookbooks</source>
        <translation>菜谱集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No cookbook files.</source>
        <translation>没有菜谱集文件。</translation>
    </message>
    <message>
        <source>New cookbook</source>
        <translation>新建菜谱集</translation>
    </message>
    <message>
        <source>Use this cookbook?</source>
        <translation>使用此菜谱集吗？</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete this cookbook?</source>
        <translation>删除此菜谱集吗？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>CookbookImportPage</name>
    <message>
        <source>add cookbook and use</source>
        <translation>添加并使用菜谱集</translation>
    </message>
    <message>
        <source>add cookbook</source>
        <translation>添加菜谱集</translation>
    </message>
    <message>
        <source>merge cookbook and use</source>
        <translation>合并并使用菜谱集</translation>
    </message>
    <message>
        <source>Cookbook import successful</source>
        <translation>菜谱集导入成功</translation>
    </message>
    <message>
        <source>Cookbook import failed</source>
        <translation>菜谱集导入失败</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>导入菜谱集</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one with the cookbook file.</source>
        <translation>未找到U盘。请插入存有菜谱集文件的U盘。</translation>
    </message>
    <message>
        <source>Choose how to take a cookbook file from the USB stick.</source>
        <translation>请选择如何从U盘导入菜谱集文件。</translation>
    </message>
</context>
<context>
    <name>CookbookPage</name>
    <message>
        <source>Cookbook</source>
        <translation>菜谱集</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>All recipes</source>
        <translation>全部菜谱</translation>
    </message>
    <message>
        <source>Tap recipes to add them or take them out.</source>
        <translation>点按菜谱以添加或移除。</translation>
    </message>
    <message>
        <source>Tap an item, then the place to move it to.</source>
        <translation>先点按项目，再点按要移到的位置。</translation>
    </message>
    <message>
        <source>Tap an item to select it.</source>
        <translation>点按项目以选择。</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>暂无内容。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>New product group</source>
        <translation>新建产品分组</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>名称和图片</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>删除此项目吗？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>CookbookSaveReporter</name>
    <message>
        <source>The cookbook could not be saved. The last changes are not stored yet.</source>
        <translation>无法保存菜谱集。最近的更改尚未保存。</translation>
    </message>
</context>
<context>
    <name>CookbookSearchPage</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Part of a recipe name</source>
        <translation>菜谱名称的一部分</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>搜索菜谱</translation>
    </message>
    <message>
        <source>Type to find recipes.</source>
        <translation>输入文字查找菜谱。</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>没有匹配的菜谱。</translation>
    </message>
</context>
<context>
    <name>CookbookViewController</name>
    <message>
        <source>Select Favorites</source>
        <comment>Cookbook Header Text</comment>
        <translation>选择收藏</translation>
    </message>
</context>
<context>
    <name>CookingPage</name>
    <message>
        <source>Saved in the cookbook as &quot;%1&quot;.</source>
        <translation>已以“%1”保存到菜谱集。</translation>
    </message>
    <message>
        <source>The oven cannot cook this recipe with the errors present.</source>
        <translation>存在故障，烤箱无法烹饪此菜谱。</translation>
    </message>
    <message>
        <source>Not saved: another recipe of the cookbook has this name. Choose another one.</source>
        <translation>未保存：菜谱集中已有同名菜谱。请换一个名称。</translation>
    </message>
    <message>
        <source>Not saved: the cookbook holds as many recipes as it can.</source>
        <translation>未保存：菜谱集已满。</translation>
    </message>
    <message>
        <source>Not saved: the cookbook cannot keep message steps or steps without a cooking mode.</source>
        <translation>未保存：菜谱集不能保存消息步骤或未设烹饪模式的步骤。</translation>
    </message>
    <message>
        <source>Not saved: no cookbook is open.</source>
        <translation>未保存：没有打开的菜谱集。</translation>
    </message>
    <message>
        <source>Retherm</source>
        <translation>复热</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>烹饪</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Back to the progress</source>
        <translation>返回进度</translation>
    </message>
    <message>
        <source>Close the door</source>
        <translation>请关门</translation>
    </message>
    <message>
        <source>The oven is not ready</source>
        <translation>烤箱尚未就绪</translation>
    </message>
    <message>
        <source>Cooking goes on once the door is closed.</source>
        <translation>关上炉门后继续烹饪。</translation>
    </message>
    <message>
        <source>The oven gets ready to cook. Please wait.</source>
        <translation>烤箱正在准备烹饪，请稍候。</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Save the recipe</source>
        <translation>保存菜谱</translation>
    </message>
    <message>
        <source>Tormelo %1</source>
        <translation>Tormelo %1</translation>
    </message>
    <message>
        <source>Low Temperature %1</source>
        <translation>低温烹饪 %1</translation>
    </message>
    <message>
        <source>Delta T %1</source>
        <translation>Delta-T %1</translation>
    </message>
    <message>
        <source>Cook &amp; Hold %1</source>
        <translation>烹饪并保温 %1</translation>
    </message>
    <message>
        <source>Cabinet
%1</source>
        <translation>炉腔
%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>持续</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ 步骤</translation>
    </message>
    <message>
        <source>Add steam</source>
        <translation>加蒸汽</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>打开炉门放入食物再关门，烹饪随即开始。</translation>
    </message>
    <message>
        <source>Choose a cooking mode</source>
        <translation>选择烹饪模式</translation>
    </message>
</context>
<context>
    <name>CookingText</name>
    <message>
        <source>Steam</source>
        <translation>蒸汽</translation>
    </message>
    <message>
        <source>Combi steam</source>
        <translation>蒸烤</translation>
    </message>
    <message>
        <source>Convection</source>
        <translation>热风</translation>
    </message>
    <message>
        <source>À la carte</source>
        <translation>零点菜</translation>
    </message>
    <message>
        <source>Banquet</source>
        <translation>宴会</translation>
    </message>
    <message>
        <source>Plated meals</source>
        <translation>装盘餐</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>烟熏</translation>
    </message>
    <message>
        <source>Message, then go on</source>
        <translation>提示后继续</translation>
    </message>
    <message>
        <source>Message, then wait</source>
        <translation>提示后等待</translation>
    </message>
    <message>
        <source>Hot smoke, steam</source>
        <translation>热熏，蒸汽</translation>
    </message>
    <message>
        <source>Hot smoke, combi</source>
        <translation>热熏，蒸烤</translation>
    </message>
    <message>
        <source>Hot smoke, convection</source>
        <translation>热熏，热风</translation>
    </message>
    <message>
        <source>No mode chosen</source>
        <translation>未选择模式</translation>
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
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 档</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>CookingViewController</name>
    <message>
        <source>Not loaded: a cooking is running. Stop it before you load another recipe.</source>
        <translation>未载入：正在烹饪。请先停止烹饪，再载入其他食谱。</translation>
    </message>
    <message>
        <source>Continue when ready.</source>
        <translation>准备好后请继续。</translation>
    </message>
</context>
<context>
    <name>Cooldown</name>
    <message>
        <source>Cooling down</source>
        <translation>正在冷却</translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>12 hours (AM/PM)</source>
        <translation>12 小时制（上午/下午）</translation>
    </message>
    <message>
        <source>Time zone (set on the time-zone page)</source>
        <translation>时区（在时区页面设置）</translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Hide sensors</source>
        <translation>隐藏传感器</translation>
    </message>
    <message>
        <source>Show sensors</source>
        <translation>显示传感器</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>炉门</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Water level high</source>
        <translation>水位高</translation>
    </message>
    <message>
        <source>Water level low</source>
        <translation>水位低</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>炉腔</translation>
    </message>
    <message>
        <source>Core probe</source>
        <translation>中心温度探针</translation>
    </message>
    <message>
        <source>Core probe point 1</source>
        <translation>中心温度探针测点 1</translation>
    </message>
    <message>
        <source>Core probe point 2</source>
        <translation>中心温度探针测点 2</translation>
    </message>
    <message>
        <source>Core probe point 3</source>
        <translation>中心温度探针测点 3</translation>
    </message>
    <message>
        <source>Core probe point 4</source>
        <translation>中心温度探针测点 4</translation>
    </message>
    <message>
        <source>Sous-vide probe</source>
        <translation>真空低温探针</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>蒸汽发生器</translation>
    </message>
    <message>
        <source>Boiler over-temperature</source>
        <translation>蒸汽发生器超温</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Collector water</source>
        <translation>集水箱水</translation>
    </message>
    <message>
        <source>Vedadeziva</source>
        <translation>Vedadeziva</translation>
    </message>
    <message>
        <source>Boiler heater 1</source>
        <translation>蒸汽发生器加热器 1</translation>
    </message>
    <message>
        <source>Boiler heater 2</source>
        <translation>蒸汽发生器加热器 2</translation>
    </message>
    <message>
        <source>Convection heater 1</source>
        <translation>热风加热器 1</translation>
    </message>
    <message>
        <source>Convection heater 2</source>
        <translation>热风加热器 2</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>烟熏器</translation>
    </message>
</context>
<context>
    <name>DemoDoorSwitch</name>
    <message>
        <source>Door Open!</source>
        <translation>炉门已开！</translation>
    </message>
    <message>
        <source>Door Closed!</source>
        <translation>炉门已关！</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSettings</name>
    <message>
        <source>Select Device Type</source>
        <translation>选择设备类型</translation>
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
        <translation>烤箱已停止</translation>
    </message>
</context>
<context>
    <name>ErrorButton</name>
    <message>
        <source>Error</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>EthernetPage</name>
    <message>
        <source>Needed for a fixed address.</source>
        <translation>固定地址时必填。</translation>
    </message>
    <message>
        <source>Enter a whole address, such as 192.168.1.20.</source>
        <translation>请输入完整地址，例如 192.168.1.20。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>How the oven gets its address</source>
        <translation>烤箱获取地址的方式</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>自动（DHCP）</translation>
    </message>
    <message>
        <source>Fixed address</source>
        <translation>固定地址</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Gateway (may stay empty)</source>
        <translation>网关（可留空）</translation>
    </message>
    <message>
        <source>Name server (may stay empty)</source>
        <translation>域名服务器（可留空）</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Ethernet settings saved</source>
        <translation>以太网设置已保存</translation>
    </message>
    <message>
        <source>Ethernet settings not saved</source>
        <translation>以太网设置未保存</translation>
    </message>
    <message>
        <source>The oven uses them from its next start.</source>
        <translation>下次启动后生效。</translation>
    </message>
    <message>
        <source>The settings could not be written. The previous ones stay in force.</source>
        <translation>无法写入设置。原设置继续有效。</translation>
    </message>
    <message>
        <source>Enter a netmask, such as 255.255.255.0.</source>
        <translation>请输入子网掩码，例如 255.255.255.0。</translation>
    </message>
</context>
<context>
    <name>ExtrasDialog</name>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Eco cooking</source>
        <translation>节能烹饪</translation>
    </message>
    <message>
        <source>Grease separation</source>
        <translation>油脂分离</translation>
    </message>
    <message>
        <source>Reduced power</source>
        <translation>降低功率</translation>
    </message>
    <message>
        <source>Lock the step</source>
        <translation>锁定步骤</translation>
    </message>
    <message>
        <source>Baking</source>
        <translation>烘焙</translation>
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
        <translation>风扇</translation>
    </message>
    <message>
        <source>Speed %1 %</source>
        <translation>转速 %1%</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正转</translation>
    </message>
</context>
<context>
    <name>FanStatus</name>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
</context>
<context>
    <name>FinalCheckLumivector</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Distance 1</source>
        <translation>距离 1</translation>
    </message>
    <message>
        <source>Distance 2</source>
        <translation>距离 2</translation>
    </message>
    <message>
        <source>Detect Level</source>
        <translation>识别等级</translation>
    </message>
    <message>
        <source>Criteria Lighting</source>
        <translation>标准：照明</translation>
    </message>
    <message>
        <source>Criteria Sharpness</source>
        <translation>标准：清晰度</translation>
    </message>
    <message>
        <source>Criteria Color Red</source>
        <translation>标准：红色</translation>
    </message>
    <message>
        <source>Criteria Color Green</source>
        <translation>标准：绿色</translation>
    </message>
    <message>
        <source>Criteria Color Blue</source>
        <translation>标准：蓝色</translation>
    </message>
    <message>
        <source>Board Temperature</source>
        <translation>电路板温度</translation>
    </message>
    <message>
        <source>Camera Temperature</source>
        <translation>摄像头温度</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>摄像头状态</translation>
    </message>
    <message>
        <source>AI Version</source>
        <translation>AI 版本</translation>
    </message>
    <message>
        <source>Public Version</source>
        <translation>公开版本</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Id: %1
Comment: %2</source>
        <translation>ID：%1
备注：%2</translation>
    </message>
    <message>
        <source>CoolingFan</source>
        <translation>冷却风扇</translation>
    </message>
    <message>
        <source>Peltier</source>
        <translation>半导体制冷</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Lumivector 终检</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Check Image</source>
        <translation>检查图像</translation>
    </message>
</context>
<context>
    <name>FinalCheckQXViewController</name>
    <message>
        <source>No USB found! Log Ignored</source>
        <translation>未找到U盘！日志未保存</translation>
    </message>
    <message>
        <source>Log Export Failed! Log Kept</source>
        <translation>日志导出失败！日志已保留</translation>
    </message>
    <message>
        <source>Log Exported</source>
        <translation>日志已导出</translation>
    </message>
</context>
<context>
    <name>FinishedPanel</name>
    <message>
        <source>Retherm finished</source>
        <translation>复热完成</translation>
    </message>
    <message>
        <source>Cooking finished</source>
        <translation>烹饪完成</translation>
    </message>
    <message>
        <source>Take the food out. Opening the door confirms as well.</source>
        <translation>请取出食物。打开炉门也视为确认。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>GasStatus</name>
    <message>
        <source>ErrorMessage</source>
        <translation>故障信息</translation>
    </message>
    <message>
        <source>IgnitionAttempts</source>
        <translation>点火尝试次数</translation>
    </message>
    <message>
        <source>CurrentFanSpeed</source>
        <translation>当前风机转速</translation>
    </message>
    <message>
        <source>CurrentRequestedFanSpeed</source>
        <translation>请求风机转速</translation>
    </message>
    <message>
        <source>IonisationCurrent</source>
        <translation>离子电流</translation>
    </message>
    <message>
        <source>NoOfIgnitions</source>
        <translation>点火次数</translation>
    </message>
    <message>
        <source>TotalErrors</source>
        <translation>故障总数</translation>
    </message>
    <message>
        <source>BurnerActive</source>
        <translation>燃烧器运行</translation>
    </message>
    <message>
        <source>BurnerAvailable</source>
        <translation>燃烧器可用</translation>
    </message>
    <message>
        <source>CommunicationRetries</source>
        <translation>通信重试次数</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>GasStatusViewController</name>
    <message>
        <source>HeatDemand</source>
        <translation>热需求</translation>
    </message>
    <message>
        <source>FlameOn</source>
        <translation>火焰点燃</translation>
    </message>
    <message>
        <source>FaultPending</source>
        <translation>故障待处理</translation>
    </message>
</context>
<context>
    <name>HubPage</name>
    <message>
        <source>Not available in this version</source>
        <translation>此版本不可用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageSelectionScreen</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Pictures on the USB stick</source>
        <translation>U盘中的图片</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>U盘</translation>
    </message>
    <message>
        <source>No pictures on the USB stick.</source>
        <translation>U盘中没有图片。</translation>
    </message>
    <message>
        <source>No pictures.</source>
        <translation>没有图片。</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>使用此图片</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Panel software</source>
        <translation>面板软件</translation>
    </message>
    <message>
        <source>Control board software</source>
        <translation>控制板软件</translation>
    </message>
    <message>
        <source>Software package</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Skyvantor cloud agent</source>
        <translation>Skyvantor 云代理</translation>
    </message>
    <message>
        <source>Device interface</source>
        <translation>设备接口</translation>
    </message>
    <message>
        <source>Cleaning profiles</source>
        <translation>清洁方案</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Cloud registration token</source>
        <translation>云注册令牌</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>SM Software Version</source>
        <translation>SM 软件版本</translation>
    </message>
</context>
<context>
    <name>InputComponent</name>
    <message>
        <source>Vedadeziva In</source>
        <translation>Vedadeziva 输入</translation>
    </message>
    <message>
        <source>Door NO</source>
        <translation>炉门常开触点</translation>
    </message>
    <message>
        <source>Door NC</source>
        <translation>炉门常闭触点</translation>
    </message>
    <message>
        <source>Door Venting NO</source>
        <translation>炉门排气常开触点</translation>
    </message>
    <message>
        <source>Door Venting NC</source>
        <translation>炉门排气常闭触点</translation>
    </message>
    <message>
        <source>Oven Pressure Switch</source>
        <translation>烤箱压力开关</translation>
    </message>
    <message>
        <source>Cleaning Pressure Switch</source>
        <translation>清洁压力开关</translation>
    </message>
    <message>
        <source>Main Contactor Sense</source>
        <translation>主接触器检测</translation>
    </message>
    <message>
        <source>Gas Pressure Switch</source>
        <translation>燃气压力开关</translation>
    </message>
    <message>
        <source>Main Switch Off</source>
        <translation>主开关关闭</translation>
    </message>
    <message>
        <source>Oven Temperature Limits</source>
        <translation>烤箱温度限制器</translation>
    </message>
    <message>
        <source>Exhaust Temperature Limiter</source>
        <translation>排气温度限制器</translation>
    </message>
    <message>
        <source>Spare Opto 1</source>
        <translation>备用光耦 1</translation>
    </message>
    <message>
        <source>Spare Opto 2</source>
        <translation>备用光耦 2</translation>
    </message>
    <message>
        <source>Line Monitor</source>
        <translation>电源监测</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>泵</translation>
    </message>
    <message>
        <source>Water Level High</source>
        <translation>水位高</translation>
    </message>
    <message>
        <source>Water Level Low</source>
        <translation>水位低</translation>
    </message>
    <message>
        <source>Spare 1</source>
        <translation>备用 1</translation>
    </message>
    <message>
        <source>Spare 2</source>
        <translation>备用 2</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>水处理</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Flowmeter</source>
        <translation>流量计</translation>
    </message>
    <message>
        <source>Watervolume</source>
        <translation>水量</translation>
    </message>
</context>
<context>
    <name>InputOutput</name>
    <message>
        <source>Temperatures</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>蒸汽发生器</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>输入/输出</translation>
    </message>
</context>
<context>
    <name>KeyPadDialogBody</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>No translations are installed.</source>
        <translation>未安装翻译。</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>Load the oven</source>
        <translation>放入食物</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>打开炉门放入食物再关门，烹饪随即开始。</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>立即开始</translation>
    </message>
</context>
<context>
    <name>LogbookPage</name>
    <message>
        <source>Export log file successful</source>
        <translation>日志文件导出成功</translation>
    </message>
    <message>
        <source>Export log file failed</source>
        <translation>日志文件导出失败</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the logs.</source>
        <translation>未找到U盘。请插入U盘以保存日志。</translation>
    </message>
    <message>
        <source>The logs are written to the USB stick.</source>
        <translation>日志将写入U盘。</translation>
    </message>
    <message>
        <source>HACCP</source>
        <translation>HACCP</translation>
    </message>
    <message>
        <source>Export HACCP successful</source>
        <translation>HACCP 导出成功</translation>
    </message>
    <message>
        <source>Export HACCP failed</source>
        <translation>HACCP 导出失败</translation>
    </message>
    <message>
        <source>There is no error log to export.</source>
        <translation>没有可导出的错误日志。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Resuming... Please Wait</source>
        <translation>正在恢复……请稍候</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>代码错误，请重试。</translation>
    </message>
    <message>
        <source>This code does not open this screen.</source>
        <translation>此代码无法打开该界面。</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Save a picture of this screen to the USB stick?</source>
        <translation>将此界面截图保存到U盘吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>烹饪</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>快速启动</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>自动烹饪</translation>
    </message>
    <message>
        <source>Cookbook</source>
        <translation>菜谱集</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>菜谱编辑器</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>提示，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>This is the last step: Stop ends the cooking.</source>
        <translation>这是最后一步：按停止结束烹饪。</translation>
    </message>
    <message>
        <source>The oven waits until you go on.</source>
        <translation>烤箱将等待您继续。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ModelIdPage</name>
    <message>
        <source>Model ids</source>
        <translation>型号 ID</translation>
    </message>
    <message>
        <source>No recipe</source>
        <translation>无菜谱</translation>
    </message>
    <message>
        <source>No model ids are known yet.</source>
        <translation>暂无已知型号 ID。</translation>
    </message>
</context>
<context>
    <name>MoviesPage</name>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>There are no videos on the panel.</source>
        <translation>面板上没有视频。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Really Delete Movie?</source>
        <translation>确定删除视频吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NameAndImageSelection</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>NewProgramDialog</name>
    <message>
        <source>New program</source>
        <translation>新程序</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name of the program</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>From %1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>默认值：%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OpenDoorDialog</name>
    <message>
        <source>Please close the door</source>
        <translation>请关门</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>请开门</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>OperatingSettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>运行设置</translation>
    </message>
    <message>
        <source>There are no operating settings for your access level.</source>
        <translation>您的权限级别没有可用的运行设置。</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>烹饪</translation>
    </message>
    <message>
        <source>Cooldown / Preheat</source>
        <translation>冷却/预热</translation>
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
        <translation>复热</translation>
    </message>
    <message>
        <source>Sprindo</source>
        <translation>快速启动</translation>
    </message>
    <message>
        <source>Automated Cooking</source>
        <translation>自动烹饪</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>水处理</translation>
    </message>
    <message>
        <source>Steam Generation</source>
        <translation>蒸汽生成</translation>
    </message>
    <message>
        <source>Collector Box</source>
        <translation>集水箱</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>Food Safety</source>
        <translation>食品安全</translation>
    </message>
    <message>
        <source>Core Temperatute Probe</source>
        <translation>中心温度探针</translation>
    </message>
    <message>
        <source>Aux Fan</source>
        <translation>辅助风扇</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Extraction Hood</source>
        <translation>排烟罩</translation>
    </message>
    <message>
        <source>Vapor Condensation</source>
        <translation>蒸汽冷凝</translation>
    </message>
    <message>
        <source>Grease Separation</source>
        <translation>油脂分离</translation>
    </message>
    <message>
        <source>Signal Tower</source>
        <translation>信号灯柱</translation>
    </message>
    <message>
        <source>Steam Protect</source>
        <translation>蒸汽防护</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Gas Burner</source>
        <translation>燃气燃烧器</translation>
    </message>
    <message>
        <source>Gas Settings</source>
        <translation>燃气设置</translation>
    </message>
    <message>
        <source>Heat Sink</source>
        <translation>散热器</translation>
    </message>
    <message>
        <source>Skyvantor</source>
        <translation>Skyvantor</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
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
        <translation>烟熏加热器</translation>
    </message>
    <message>
        <source>BurnerFan</source>
        <translation>燃烧器风机</translation>
    </message>
    <message>
        <source>Reserved1</source>
        <translation>保留 1</translation>
    </message>
    <message>
        <source>DehumidificationFlap</source>
        <translation>除湿风门</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>冷凝器水阀</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>蒸汽发生器进水阀</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>喷水</translation>
    </message>
    <message>
        <source>Reserved2</source>
        <translation>保留 2</translation>
    </message>
    <message>
        <source>Spare1</source>
        <translation>备用 1</translation>
    </message>
    <message>
        <source>Spare2</source>
        <translation>备用 2</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>中和剂泵</translation>
    </message>
    <message>
        <source>DetergentPump</source>
        <translation>清洁剂泵</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>循环泵</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>冲洗泵</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>排水泵</translation>
    </message>
    <message>
        <source>ExtractionHoodLow</source>
        <translation>排烟罩低档</translation>
    </message>
    <message>
        <source>ExtractionHoodHigh</source>
        <translation>排烟罩高档</translation>
    </message>
    <message>
        <source>SignalTowerGreen</source>
        <translation>信号灯绿</translation>
    </message>
    <message>
        <source>SignalTowerYellow</source>
        <translation>信号灯黄</translation>
    </message>
    <message>
        <source>SignalTowerRed</source>
        <translation>信号灯红</translation>
    </message>
    <message>
        <source>SignalTowerBuzzer</source>
        <translation>信号灯蜂鸣器</translation>
    </message>
    <message>
        <source>Spare24V1</source>
        <translation>备用 24V 1</translation>
    </message>
    <message>
        <source>Spare24V2</source>
        <translation>备用 24V 2</translation>
    </message>
    <message>
        <source>OvenHeatSink</source>
        <translation>烤箱散热器</translation>
    </message>
    <message>
        <source>BoilerHeatSink</source>
        <translation>蒸汽发生器散热器</translation>
    </message>
    <message>
        <source>CoolingFans</source>
        <translation>冷却风扇</translation>
    </message>
    <message>
        <source>DoorMechanism</source>
        <translation>炉门机构</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>热风 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>热风 2</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>蒸汽发生器 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>蒸汽发生器 2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>OvenConfigModel</name>
    <message>
        <source>ERDGAS G20 20MBAR NGN 1000PA</source>
        <translation>天然气 G20 20MBAR NGN 1000PA</translation>
    </message>
    <message>
        <source>ERDGAS G25 25MBAR</source>
        <translation>天然气 G25 25MBAR</translation>
    </message>
    <message>
        <source>FLUESSIGGAS 50MBAR</source>
        <translation>液化气 50MBAR</translation>
    </message>
    <message>
        <source>LPG 29 37 50MBAR</source>
        <translation>LPG 29 37 50MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS 17MBAR</source>
        <translation>天然气 17MBAR</translation>
    </message>
    <message>
        <source>PROPANE LPGE 27MBAR</source>
        <translation>丙烷 LPGE 27MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS NGN 1000PA</source>
        <translation>天然气 NGN 1000PA</translation>
    </message>
    <message>
        <source>PROPANE LPGX 2750PA</source>
        <translation>丙烷 LPGX 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS 13A 1960PA</source>
        <translation>天然气 13A 1960PA</translation>
    </message>
    <message>
        <source>PROPANE LPGP 2750PA</source>
        <translation>丙烷 LPGP 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS KOREA</source>
        <translation>天然气（韩国）</translation>
    </message>
    <message>
        <source>PROPANE KOREA</source>
        <translation>丙烷（韩国）</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏</translation>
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
        <translation>烤箱配置</translation>
    </message>
    <message>
        <source>Oven size</source>
        <translation>烤箱尺寸</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>加热方式</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>燃气</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>电</translation>
    </message>
    <message>
        <source>Steam generation</source>
        <translation>蒸汽生成</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>蒸汽发生器</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>喷水</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>烟熏器</translation>
    </message>
    <message>
        <source>Basic variant</source>
        <translation>基本型</translation>
    </message>
    <message>
        <source>Compact edition</source>
        <translation>紧凑型</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>层架数</translation>
    </message>
</context>
<context>
    <name>OvenUseNotices</name>
    <message>
        <source>A cleaning is running. You can cook once it has ended.</source>
        <translation>正在进行清洁。清洁结束后才能烹饪。</translation>
    </message>
    <message>
        <source>A cooking is running. End it before you start a cleaning.</source>
        <translation>正在进行烹饪。请先结束烹饪，再开始清洁。</translation>
    </message>
    <message>
        <source>The cleaning has ended. Confirm its end, then you can cook.</source>
        <translation>清洁已结束。请先确认清洁结束，然后才能烹饪。</translation>
    </message>
</context>
<context>
    <name>PanelDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PasswordInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reenter Password</source>
        <translation>再次输入密码</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>代码错误，请重试。</translation>
    </message>
    <message>
        <source>The codes differ. Enter the new code again.</source>
        <translation>两次代码不一致。请再次输入新代码。</translation>
    </message>
    <message>
        <source>The code could not be changed.</source>
        <translation>无法更改代码。</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>访问代码</translation>
    </message>
    <message>
        <source>Enter the current manager code.</source>
        <translation>请输入当前的主管代码。</translation>
    </message>
    <message>
        <source>Enter the new manager code. Leave it empty to use no code.</source>
        <translation>请输入新的主管代码。留空表示不使用代码。</translation>
    </message>
    <message>
        <source>Enter the new manager code again.</source>
        <translation>请再次输入新的主管代码。</translation>
    </message>
    <message>
        <source>The manager code has been removed.</source>
        <translation>主管代码已删除。</translation>
    </message>
    <message>
        <source>The manager code has been changed.</source>
        <translation>主管代码已更改。</translation>
    </message>
    <message>
        <source>Current code</source>
        <translation>当前代码</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>新代码</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>PlenvariumViewController</name>
    <message>
        <source>Cookbook (*%1)</source>
        <translation>菜谱集 (*%1)</translation>
    </message>
    <message>
        <source>Protected Cookbook (*%1)</source>
        <translation>受保护的菜谱集 (*%1)</translation>
    </message>
    <message>
        <source>morvaKey Cookbook (*%1)</source>
        <translation>morvaKey 菜谱集 (*%1)</translation>
    </message>
    <message>
        <source>CSV (*%1)</source>
        <translation>CSV (*%1)</translation>
    </message>
    <message>
        <source>Open Cookbook</source>
        <translation>打开菜谱集</translation>
    </message>
    <message>
        <source>The cookbook &quot;%1&quot; could not be opened.</source>
        <translation>无法打开菜谱集“%1”。</translation>
    </message>
    <message>
        <source>Save Cookbook</source>
        <translation>保存菜谱集</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>The cookbook could not be saved as &quot;%1&quot;.</source>
        <translation>无法将菜谱集保存为“%1”。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</source>
        <translation>图片文件 (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>无法读取图片“%1”。</translation>
    </message>
</context>
<context>
    <name>PrestepPanel</name>
    <message>
        <source>Cooling down</source>
        <translation>正在冷却</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>正在预热</translation>
    </message>
    <message>
        <source>The cabinet has reached %1 and holds it until the oven is loaded.</source>
        <translation>炉腔已达到 %1，并保持至放入食物。</translation>
    </message>
    <message>
        <source>The cabinet cools down to %1. Keep the door open.</source>
        <translation>炉腔正冷却至 %1。请保持炉门打开。</translation>
    </message>
    <message>
        <source>The cabinet heats up to %1. Keep the door closed.</source>
        <translation>炉腔正加热至 %1。请保持炉门关闭。</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>炉腔</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保温</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Hold for</source>
        <translation>保持时间</translation>
    </message>
    <message>
        <source>Skip the cool-down</source>
        <translation>跳过冷却</translation>
    </message>
    <message>
        <source>Skip the preheat</source>
        <translation>跳过预热</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Forced rinse</source>
        <translation>强制冲洗</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>正在冷却</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>清洁完成</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>正在清洁</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</source>
        <translation>正在冲净炉腔中的清洁剂，无法停止。</translation>
    </message>
    <message>
        <source>Leave the door open until the oven has cooled down.</source>
        <translation>烤箱冷却前请保持炉门打开。</translation>
    </message>
    <message>
        <source>This part of the cleaning cannot be stopped.</source>
        <translation>清洁的这一阶段无法停止。</translation>
    </message>
    <message>
        <source>This screen stays until the cleaning allows leaving it.</source>
        <translation>在清洁允许离开前，此界面将保持显示。</translation>
    </message>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>提示，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Retherming, step %1 of %2</source>
        <translation>复热，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Cooking, step %1 of %2</source>
        <translation>烹饪，第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>中心温度</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>直至停止</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>炉腔</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>本步骤</translation>
    </message>
    <message>
        <source>Change this step</source>
        <translation>修改本步骤</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The oven has not shown the stop yet. The panel keeps telling it to stop.</source>
        <translation>烤箱尚未显示停止。面板会继续通知它停止。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough water</source>
        <translation>水量不足</translation>
    </message>
    <message>
        <source>Boiler calcification error</source>
        <translation>蒸汽发生器结垢故障</translation>
    </message>
    <message>
        <source>Temp. Electrical area too high</source>
        <translation>电气区温度过高</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>Burners not powered, Burner relay is off</source>
        <translation>燃烧器未通电，燃烧器继电器断开</translation>
    </message>
    <message>
        <source>Gas error</source>
        <translation>燃气故障</translation>
    </message>
    <message>
        <source>Water Treatment Error</source>
        <translation>水处理故障</translation>
    </message>
    <message>
        <source>Oven sensor failure</source>
        <translation>炉腔传感器故障</translation>
    </message>
    <message>
        <source>CTC error</source>
        <translation>中心温度探针故障</translation>
    </message>
    <message>
        <source>Boiler sensor error</source>
        <translation>蒸汽发生器传感器故障</translation>
    </message>
    <message>
        <source>Boiler sensor overtemperature</source>
        <translation>蒸汽发生器传感器超温</translation>
    </message>
    <message>
        <source>Bypass sensor error</source>
        <translation>旁路传感器故障</translation>
    </message>
    <message>
        <source>Bypass sensor overtemperature</source>
        <translation>旁路传感器超温</translation>
    </message>
    <message>
        <source>collector box sensor error</source>
        <translation>集水箱传感器故障</translation>
    </message>
    <message>
        <source>collector box sensor overtemperature</source>
        <translation>集水箱传感器超温</translation>
    </message>
    <message>
        <source>STP boiler error</source>
        <translation>蒸汽发生器安全限温器故障</translation>
    </message>
    <message>
        <source>STP boiler overtemperature</source>
        <translation>蒸汽发生器安全限温器超温</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor Error</source>
        <translation>蒸汽减排传感器故障</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor over temperature</source>
        <translation>蒸汽减排传感器超温</translation>
    </message>
    <message>
        <source>No temperature decrease</source>
        <translation>温度未下降</translation>
    </message>
    <message>
        <source>Convection heat sink probe error</source>
        <translation>热风散热器传感器故障</translation>
    </message>
    <message>
        <source>Convection heat sink overtemperature</source>
        <translation>热风散热器超温</translation>
    </message>
    <message>
        <source>Boiler heat sink probe error</source>
        <translation>蒸汽发生器散热器传感器故障</translation>
    </message>
    <message>
        <source>Boiler heat sink overtemperature</source>
        <translation>蒸汽发生器散热器超温</translation>
    </message>
    <message>
        <source>Drain Temp. Sensor error</source>
        <translation>排水温度传感器故障</translation>
    </message>
    <message>
        <source>Overtemperature drain</source>
        <translation>排水超温</translation>
    </message>
    <message>
        <source>Safety Temp Limiter has tripped</source>
        <translation>安全限温器已跳闸</translation>
    </message>
    <message>
        <source>Boiler heating error</source>
        <translation>蒸汽发生器加热故障</translation>
    </message>
    <message>
        <source>Boiler pump error</source>
        <translation>蒸汽发生器泵故障</translation>
    </message>
    <message>
        <source>Drain pump error</source>
        <translation>排水泵故障</translation>
    </message>
    <message>
        <source>Detergent pump error</source>
        <translation>清洁剂泵故障</translation>
    </message>
    <message>
        <source>Neutralizer pump error</source>
        <translation>中和剂泵故障</translation>
    </message>
    <message>
        <source>Circulation pump error</source>
        <translation>循环泵故障</translation>
    </message>
    <message>
        <source>Cleaning: Steam error</source>
        <translation>清洁：蒸汽故障</translation>
    </message>
    <message>
        <source>Cleaning: pressure switch error</source>
        <translation>清洁：压力开关故障</translation>
    </message>
    <message>
        <source>Pressure switch error</source>
        <translation>压力开关故障</translation>
    </message>
    <message>
        <source>Main Contactor error</source>
        <translation>主接触器故障</translation>
    </message>
    <message>
        <source>Door contact error</source>
        <translation>炉门触点故障</translation>
    </message>
    <message>
        <source>Grease separator malfunction (floater switch)</source>
        <translation>油脂分离器故障（浮子开关）</translation>
    </message>
    <message>
        <source>Grease separator malfunction (grease pump)</source>
        <translation>油脂分离器故障（油脂泵）</translation>
    </message>
    <message>
        <source>ID error</source>
        <translation>ID 故障</translation>
    </message>
    <message>
        <source>Cooking mode error</source>
        <translation>烹饪模式故障</translation>
    </message>
    <message>
        <source>PM Error</source>
        <translation>PM 故障</translation>
    </message>
    <message>
        <source>PM Error configuration</source>
        <translation>PM 故障：配置</translation>
    </message>
    <message>
        <source>PM Error tunables</source>
        <translation>PM 故障：可调参数</translation>
    </message>
    <message>
        <source>FRAM Error</source>
        <translation>FRAM 故障</translation>
    </message>
    <message>
        <source>FRAM error configuration</source>
        <translation>FRAM 故障：配置</translation>
    </message>
    <message>
        <source>FRAM error tunables</source>
        <translation>FRAM 故障：可调参数</translation>
    </message>
    <message>
        <source>PM Error statistics</source>
        <translation>PM 故障：统计</translation>
    </message>
    <message>
        <source>FRAM error statistics</source>
        <translation>FRAM 故障：统计</translation>
    </message>
    <message>
        <source>PM Timeout</source>
        <translation>PM 超时</translation>
    </message>
    <message>
        <source>FRAM Timeout</source>
        <translation>FRAM 超时</translation>
    </message>
    <message>
        <source>PM Error App Info</source>
        <translation>PM 故障：应用信息</translation>
    </message>
    <message>
        <source>FRAM Error App Info</source>
        <translation>FRAM 故障：应用信息</translation>
    </message>
    <message>
        <source>SD Init error</source>
        <translation>SD 卡初始化故障</translation>
    </message>
    <message>
        <source>SD bad sector read error</source>
        <translation>SD 卡坏扇区读取故障</translation>
    </message>
    <message>
        <source>SD bad partition</source>
        <translation>SD 卡分区损坏</translation>
    </message>
    <message>
        <source>SD not formatted</source>
        <translation>SD 卡未格式化</translation>
    </message>
    <message>
        <source>SD FAT32 error</source>
        <translation>SD 卡 FAT32 故障</translation>
    </message>
    <message>
        <source>SD bad cache read</source>
        <translation>SD 卡缓存读取故障</translation>
    </message>
    <message>
        <source>SD write error</source>
        <translation>SD 卡写入故障</translation>
    </message>
    <message>
        <source>SD size not supported</source>
        <translation>SD 卡容量不受支持</translation>
    </message>
    <message>
        <source>SD too many files open</source>
        <translation>SD 卡打开文件过多</translation>
    </message>
    <message>
        <source>SD invalid filename</source>
        <translation>SD 卡文件名无效</translation>
    </message>
    <message>
        <source>SD invalid argument</source>
        <translation>SD 卡参数无效</translation>
    </message>
    <message>
        <source>SD file not found</source>
        <translation>SD 卡文件未找到</translation>
    </message>
    <message>
        <source>SD read only</source>
        <translation>SD 卡只读</translation>
    </message>
    <message>
        <source>SD disk full</source>
        <translation>SD 卡已满</translation>
    </message>
    <message>
        <source>SD erase fail</source>
        <translation>SD 卡擦除失败</translation>
    </message>
    <message>
        <source>IO Error</source>
        <translation>输入输出故障</translation>
    </message>
    <message>
        <source>System health check error</source>
        <translation>系统自检故障</translation>
    </message>
    <message>
        <source>Communication lost</source>
        <translation>通信中断</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>初始化故障</translation>
    </message>
    <message>
        <source>UI&lt;--&gt;SIB mismatch error</source>
        <translation>UI&lt;--&gt;SIB 不匹配故障</translation>
    </message>
    <message>
        <source>Output components mismatch error</source>
        <translation>输出部件不匹配故障</translation>
    </message>
    <message>
        <source>Added for demo purposes only</source>
        <translation>仅供演示</translation>
    </message>
    <message>
        <source>Lumivector Module Overtemperature</source>
        <translation>Lumivector 模块超温</translation>
    </message>
    <message>
        <source>Lumivector Brightness Problem</source>
        <translation>Lumivector 亮度问题</translation>
    </message>
    <message>
        <source>Lumivector Camera Sharpness Problem</source>
        <translation>Lumivector 摄像头清晰度问题</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 1 Error</source>
        <translation>Lumivector 距离传感器 1 故障</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 2 Error</source>
        <translation>Lumivector 距离传感器 2 故障</translation>
    </message>
    <message>
        <source>Lumivector Camera Overtemperature</source>
        <translation>Lumivector 摄像头超温</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; Lumivector</source>
        <translation>通信故障 TavelGrip &lt;-&gt; Lumivector</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; www</source>
        <translation>通信故障 TavelGrip &lt;-&gt; www</translation>
    </message>
    <message>
        <source>Communication Error Lumivector &lt;-&gt; www</source>
        <translation>通信故障 Lumivector &lt;-&gt; www</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reminders on</source>
        <translation>提醒已开启</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>提醒已关闭</translation>
    </message>
    <message>
        <source>Touch to switch.</source>
        <translation>点按切换。</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Reminders from</source>
        <translation>提醒开始于</translation>
    </message>
    <message>
        <source>Cleaning due at</source>
        <translation>清洁到期时间</translation>
    </message>
    <message>
        <source>The due time is not after the first reminder: only the final warning comes.</source>
        <translation>到期时间不晚于首次提醒：只会发出最后警告。</translation>
    </message>
    <message>
        <source>Remind every</source>
        <translation>提醒间隔</translation>
    </message>
</context>
<context>
    <name>ScheduledCleaningDialog</name>
    <message>
        <source>Scheduled cleaning</source>
        <translation>计划清洁</translation>
    </message>
    <message>
        <source>Scheduled for %1</source>
        <translation>计划于 %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>Input/Output</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Switch outputs and fans, read inputs and temperatures, flush the boiler</source>
        <translation>控制输出和风扇，读取输入和温度，冲洗蒸汽发生器</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>图形诊断</translation>
    </message>
    <message>
        <source>The oven&apos;s scheme, live, with outputs run while held</source>
        <translation>烤箱实时示意图，按住时运行输出</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>风扇状态</translation>
    </message>
    <message>
        <source>Status words of the two chamber fan drives</source>
        <translation>两个炉腔风扇驱动器的状态字</translation>
    </message>
    <message>
        <source>Steam Burner</source>
        <translation>蒸汽燃烧器</translation>
    </message>
    <message>
        <source>Status words of the gas burner of the steam generator</source>
        <translation>蒸汽发生器燃气燃烧器的状态字</translation>
    </message>
    <message>
        <source>Convection Burner 1</source>
        <translation>热风燃烧器 1</translation>
    </message>
    <message>
        <source>Status words of the first convection gas burner</source>
        <translation>第一个热风燃气燃烧器的状态字</translation>
    </message>
    <message>
        <source>Convection Burner 2</source>
        <translation>热风燃烧器 2</translation>
    </message>
    <message>
        <source>Status words of the second convection gas burner</source>
        <translation>第二个热风燃气燃烧器的状态字</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Lumivector 终检</translation>
    </message>
    <message>
        <source>End-of-line check of the camera module</source>
        <translation>摄像头模块出厂检测</translation>
    </message>
    <message>
        <source>Oven configuration</source>
        <translation>烤箱配置</translation>
    </message>
    <message>
        <source>Model, equipment and options of this oven</source>
        <translation>本烤箱的型号、配置和选项</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Every configuration word and flag of the control board</source>
        <translation>控制板的所有配置字和标志位</translation>
    </message>
    <message>
        <source>Tunable parameters</source>
        <translation>可调参数</translation>
    </message>
    <message>
        <source>Limits and settings of the control board</source>
        <translation>控制板的限值和设置</translation>
    </message>
    <message>
        <source>Sensor read-out</source>
        <translation>传感器读数</translation>
    </message>
    <message>
        <source>Live inputs, temperatures and outputs</source>
        <translation>实时输入、温度和输出</translation>
    </message>
    <message>
        <source>Reset Tunable Parameters</source>
        <translation>重置可调参数</translation>
    </message>
    <message>
        <source>Set every tunable parameter of the control board to its default</source>
        <translation>将控制板的所有可调参数恢复为默认值</translation>
    </message>
    <message>
        <source>All tunable parameters of the control board are set to their defaults. The values set now are lost.</source>
        <translation>控制板的所有可调参数将恢复为默认值，当前设定值将丢失。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Resetting Tunable Parameters to Defaults</source>
        <translation>正在将可调参数恢复为默认值</translation>
    </message>
</context>
<context>
    <name>ServiceViewController</name>
    <message>
        <source>Oven Temperature too high!</source>
        <translation>烤箱温度过高！</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>That is not a number. The setting keeps its value.</source>
        <translation>这不是数字。该设置保持原值。</translation>
    </message>
</context>
<context>
    <name>SettingsListPage</name>
    <message>
        <source>There are no settings here for your access level.</source>
        <translation>您的权限级别在此没有可用设置。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>运行设置</translation>
    </message>
    <message>
        <source>Cooking, preheat, quick start, steam, fans and the other settings of the oven</source>
        <translation>烹饪、预热、快速启动、蒸汽、风扇等烤箱设置</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Alarm sounds, their volume and how long they play</source>
        <translation>提示音、音量和播放时长</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Play or delete the videos on the panel</source>
        <translation>播放或删除面板上的视频</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>The programs and extras the cleaning screen offers</source>
        <translation>清洁界面提供的程序和附加功能</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>访问代码</translation>
    </message>
    <message>
        <source>Set, change or remove the kitchen manager&apos;s code</source>
        <translation>设置、更改或删除厨房主管代码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the panel</source>
        <translation>面板显示语言</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Set the clock, 24 or 12 hours</source>
        <translation>设置时钟，24 或 12 小时制</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Where the oven is, for its local time</source>
        <translation>烤箱所在地，用于当地时间</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Cable network: automatic or fixed address</source>
        <translation>有线网络：自动或固定地址</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on or off, join a network</source>
        <translation>开关 Wi-Fi，连接网络</translation>
    </message>
    <message>
        <source>Cookbooks</source>
        <translation>菜谱集</translation>
    </message>
    <message>
        <source>Use, create or delete a cookbook file</source>
        <translation>使用、创建或删除菜谱集文件</translation>
    </message>
    <message>
        <source>Model ids</source>
        <translation>型号 ID</translation>
    </message>
    <message>
        <source>Which recipe answers to which model id</source>
        <translation>各型号 ID 对应的菜谱</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>导入菜谱集</translation>
    </message>
    <message>
        <source>Add a cookbook from the USB stick, use it or merge it</source>
        <translation>从U盘添加、使用或合并菜谱集</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>导出菜谱集</translation>
    </message>
    <message>
        <source>Copy the cookbook in use or a stored one to the USB stick</source>
        <translation>将当前或已存菜谱集复制到U盘</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>HACCP records and the error log to the USB stick</source>
        <translation>将 HACCP 记录和错误日志导出到U盘</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Versions of the software on this oven</source>
        <translation>本烤箱的软件版本</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>For service technicians: oven configuration, tunable parameters, sensors</source>
        <translation>供维修技师使用：烤箱配置、可调参数、传感器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>How the panel shows its buttons</source>
        <translation>面板按钮的显示方式</translation>
    </message>
</context>
<context>
    <name>ShelfList</name>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Load now</source>
        <translation>现在放入</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>烹饪中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Done: take it out</source>
        <translation>完成：请取出</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>不适合</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>正在恢复</translation>
    </message>
</context>
<context>
    <name>ShutdownPage</name>
    <message>
        <source>The oven is shutting down</source>
        <translation>烤箱正在关机</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>请稍候。</translation>
    </message>
</context>
<context>
    <name>SmokerBoxPanel</name>
    <message>
        <source>Take the smoker box out</source>
        <translation>请取出烟熏盒</translation>
    </message>
    <message>
        <source>Put the smoker box in</source>
        <translation>请放入烟熏盒</translation>
    </message>
    <message>
        <source>The smoker recipe has ended. Take the smoker box out of the oven.</source>
        <translation>烟熏菜谱已结束。请从烤箱中取出烟熏盒。</translation>
    </message>
    <message>
        <source>This recipe smokes. Fill the smoker box and put it into the oven.</source>
        <translation>此菜谱需要烟熏。请装满烟熏盒并放入烤箱。</translation>
    </message>
    <message>
        <source>The box is out</source>
        <translation>已取出烟熏盒</translation>
    </message>
    <message>
        <source>The box is in</source>
        <translation>已放入烟熏盒</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Prompt</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>ErrorSound</source>
        <translation>故障音</translation>
    </message>
    <message>
        <source>Open door during cooking</source>
        <translation>烹饪时炉门打开</translation>
    </message>
    <message>
        <source>Open door during cleaning</source>
        <translation>清洁时炉门打开</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Plays for</source>
        <translation>播放时长</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>until confirmed</source>
        <translation>直到确认</translation>
    </message>
    <message>
        <source>Sound files: touch one to use it for &quot;%1&quot;.</source>
        <translation>声音文件：点按一个用于“%1”。</translation>
    </message>
    <message>
        <source>There are no sound files on the panel.</source>
        <translation>面板上没有声音文件。</translation>
    </message>
</context>
<context>
    <name>SpecialPanel</name>
    <message>
        <source>Water flush</source>
        <translation>清水冲洗</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water.</source>
        <translation>用水冲洗炉腔。</translation>
    </message>
    <message>
        <source>Multi-dose cleaning</source>
        <translation>多剂量清洁</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, several doses.</source>
        <translation>提示加入清洁剂和护理剂，多次剂量。</translation>
    </message>
    <message>
        <source>Single-dose cleaning</source>
        <translation>单剂量清洁</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, one dose each.</source>
        <translation>提示加入清洁剂和护理剂，各一次剂量。</translation>
    </message>
    <message>
        <source>Semi-automatic cleaning</source>
        <translation>半自动清洁</translation>
    </message>
    <message>
        <source>Asks for detergent flasks and descaler on the way.</source>
        <translation>清洁过程中提示装入清洁剂瓶和除垢剂。</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>保存为我的程序</translation>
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
        <translation>半自动</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>This oven has no semi-automatic programs.</source>
        <translation>此烤箱没有半自动程序。</translation>
    </message>
    <message>
        <source>Choose a cleaning, Flush or Express on the Automatic tab.</source>
        <translation>请在“自动”标签中选择清洁、冲洗或快速。</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedPage</name>
    <message>
        <source>Change the recipe</source>
        <translation>更换菜谱</translation>
    </message>
    <message>
        <source>Automated cooking</source>
        <translation>自动烹饪</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已选：%1</translation>
    </message>
    <message>
        <source>Touch the recipe that is on this shelf.</source>
        <translation>请点按此层架上食物的菜谱。</translation>
    </message>
    <message>
        <source>No recipe can go in the oven now.</source>
        <translation>目前没有可放入烤箱的菜谱。</translation>
    </message>
    <message>
        <source>Leave the shelf empty</source>
        <translation>此层架留空</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>中心 %1</translation>
    </message>
    <message>
        <source>Put the food on the shelves shown, then close the door.</source>
        <translation>请将食物放在所示层架上，然后关门。</translation>
    </message>
    <message>
        <source>Change a shelf&apos;s recipe if it was not recognised right.</source>
        <translation>如层架上的菜谱识别有误，请更换。</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>烤箱正在加热</translation>
    </message>
    <message>
        <source>Ready to load</source>
        <translation>可以放入</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>请勿放入</translation>
    </message>
    <message>
        <source>Load the oven</source>
        <translation>放入食物</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>请关门</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>烤箱待机中</translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>The oven heats up to its holding temperature. Loading follows when it is reached.</source>
        <translation>烤箱正加热至保温温度，达到后即可放入食物。</translation>
    </message>
    <message>
        <source>Open the door and put the food in: it is recognised on its shelf.</source>
        <translation>打开炉门放入食物：烤箱会识别各层架上的食物。</translation>
    </message>
    <message>
        <source>The oven is not ready for this food now. Close the door.</source>
        <translation>烤箱目前无法烹饪此食物。请关门。</translation>
    </message>
    <message>
        <source>Put the food on a shelf; cooking starts when the door closes.</source>
        <translation>请将食物放在层架上；关门后开始烹饪。</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>关门后烤箱继续运行。</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>保温已关闭。点按屏幕重新加热烤箱。</translation>
    </message>
    <message>
        <source>Open the door and take out the finished food.</source>
        <translation>请打开炉门取出已完成的食物。</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>加热</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recipe not allowed</source>
        <translation>菜谱不允许</translation>
    </message>
    <message>
        <source>%1 cannot cook together with the food in the oven. Take it out again.</source>
        <translation>%1 无法与烤箱中的食物一同烹饪。请取出。</translation>
    </message>
    <message>
        <source>This food cannot cook together with the food in the oven. Take it out again.</source>
        <translation>此食物无法与烤箱中的食物一同烹饪。请取出。</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>Automated cooking is not available</source>
        <translation>自动烹饪不可用</translation>
    </message>
    <message>
        <source>Continuing with quick start</source>
        <translation>继续使用快速启动</translation>
    </message>
    <message>
        <source>Automated cooking cannot start now</source>
        <translation>目前无法开始自动烹饪</translation>
    </message>
    <message>
        <source>Really Remove Running Recipe?</source>
        <translation>确定移除正在运行的菜谱吗？</translation>
    </message>
    <message>
        <source>This question closes in %1 s.</source>
        <translation>此提示将在 %1 秒后关闭。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Really Stop Tray %1?</source>
        <translation>确定停止第 %1 层吗？</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop automated cooking?</source>
        <translation>停止自动烹饪吗？</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>正在烹饪的层架将停止并清空。</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>继续烹饪</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>正在烹饪。请先停止烹饪，再使用快速启动。</translation>
    </message>
</context>
<context>
    <name>SprindoPage</name>
    <message>
        <source>Load the shelves you chose, then close the door.</source>
        <translation>请在所选层架放入食物，然后关门。</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>快速启动</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>The cookbook has no product groups.</source>
        <translation>菜谱集中没有产品分组。</translation>
    </message>
    <message>
        <source>No recipe of this group can go in the oven now.</source>
        <translation>目前此分组中没有可放入烤箱的菜谱。</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>中心 %1</translation>
    </message>
    <message>
        <source>Ready! Open the door and take out the finished shelves.</source>
        <translation>完成！请打开炉门取出已完成的层架。</translation>
    </message>
    <message>
        <source>Touch a shelf to take its food off.</source>
        <translation>点按层架以取下其食物。</translation>
    </message>
    <message>
        <source>Touch the shelves you load, then close the door.</source>
        <translation>点按要放入食物的层架，然后关门。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation>添加菜谱</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>烤箱正在加热</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>请关门</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>请开门</translation>
    </message>
    <message>
        <source>The oven cools down</source>
        <translation>烤箱正在冷却</translation>
    </message>
    <message>
        <source>Insert the smoker box</source>
        <translation>放入烟熏盒</translation>
    </message>
    <message>
        <source>Take out the smoker box</source>
        <translation>取出烟熏盒</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>烤箱待机中</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>关门后烤箱继续运行。</translation>
    </message>
    <message>
        <source>The recipe needs a cooler oven: it cools down faster with the door open.</source>
        <translation>菜谱需要较低的炉温：打开炉门冷却更快。</translation>
    </message>
    <message>
        <source>Leave the door open until the recipe&apos;s temperature is reached.</source>
        <translation>达到菜谱温度前请保持炉门打开。</translation>
    </message>
    <message>
        <source>Keep the door closed: the oven cools down to the recipe&apos;s temperature.</source>
        <translation>请保持炉门关闭：烤箱正冷却至菜谱温度。</translation>
    </message>
    <message>
        <source>This oven cools down with the door closed.</source>
        <translation>本烤箱在炉门关闭时冷却。</translation>
    </message>
    <message>
        <source>Put the filled smoker box in the oven and close the door.</source>
        <translation>将装满的烟熏盒放入烤箱并关门。</translation>
    </message>
    <message>
        <source>The smoker box is no longer needed.</source>
        <translation>不再需要烟熏盒。</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>保温已关闭。点按屏幕重新加热烤箱。</translation>
    </message>
    <message>
        <source>Box inserted</source>
        <translation>已放入</translation>
    </message>
    <message>
        <source>Box removed</source>
        <translation>已取出</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>加热</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>Camera Fully Functional</source>
        <translation>摄像头功能正常</translation>
    </message>
    <message>
        <source>Starting Automated Cooking</source>
        <translation>正在开始自动烹饪</translation>
    </message>
    <message>
        <source>Stop quick start?</source>
        <translation>停止快速启动吗？</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>正在烹饪的层架将停止并清空。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The oven heats up to %1 for %2. The shelves follow when it is reached.</source>
        <translation>烤箱正为 %2 加热至 %1，达到后即可选择层架。</translation>
    </message>
    <message>
        <source>Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.</source>
        <translation>快速启动使烤箱维持在保温温度 %1，达到后即可选择菜谱。</translation>
    </message>
</context>
<context>
    <name>SprindoViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>正在烹饪。请先停止烹饪，再使用快速启动。</translation>
    </message>
    <message>
        <source>Cooling down for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>%1 的冷却在烤箱就绪前已结束。请重新选择配方。</translation>
    </message>
    <message>
        <source>Heating up for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>%1 的预热在烤箱就绪前已结束。请重新选择配方。</translation>
    </message>
</context>
<context>
    <name>StartStop</name>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Fan
reduced</source>
        <translation>风扇
减速</translation>
    </message>
    <message>
        <source>Fan
full</source>
        <translation>风扇
全速</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>StepEditor</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ 步骤</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Choose a mode for this step.</source>
        <translation>请为本步骤选择模式。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探针</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>持续</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>中心温度</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Crisping</source>
        <translation>脆化</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>给厨师的提示</translation>
    </message>
    <message>
        <source>Go on cooking after the message</source>
        <translation>提示后继续烹饪</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Hold for steam</source>
        <translation>等待蒸汽</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>The oven is cooking: the steps keep their order until it stops.</source>
        <translation>烹饪中：停止前步骤顺序不可更改。</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>给厨师的提示</translation>
    </message>
    <message>
        <source>core %1</source>
        <translation>中心 %1</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>持续</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>添加步骤</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>添加提示</translation>
    </message>
</context>
<context>
    <name>TemperatureComponent</name>
    <message>
        <source>Chamber Temperature</source>
        <translation>炉腔温度</translation>
    </message>
    <message>
        <source>Boiler Temperature</source>
        <translation>蒸汽发生器温度</translation>
    </message>
    <message>
        <source>Boiler Over Temperature</source>
        <translation>蒸汽发生器超温</translation>
    </message>
    <message>
        <source>Bypass Temperature</source>
        <translation>旁路温度</translation>
    </message>
    <message>
        <source>Ctc1 Temperature</source>
        <translation>中心温度 1</translation>
    </message>
    <message>
        <source>Ctc2 Temperature</source>
        <translation>中心温度 2</translation>
    </message>
    <message>
        <source>Ctc3 Temperature</source>
        <translation>中心温度 3</translation>
    </message>
    <message>
        <source>Ctc4 Temperature</source>
        <translation>中心温度 4</translation>
    </message>
    <message>
        <source>Sous Vide Temperature</source>
        <translation>真空低温温度</translation>
    </message>
    <message>
        <source>Oven Heatsink Temperature</source>
        <translation>烤箱散热器温度</translation>
    </message>
    <message>
        <source>Boiler Heatsink Temperature</source>
        <translation>蒸汽发生器散热器温度</translation>
    </message>
    <message>
        <source>Drain Water Temperature</source>
        <translation>排水温度</translation>
    </message>
    <message>
        <source>Spare 1 Temperature</source>
        <translation>备用 1 温度</translation>
    </message>
    <message>
        <source>Sib Temperature</source>
        <translation>SIB 温度</translation>
    </message>
    <message>
        <source>Board Id Voltage</source>
        <translation>电路板 ID 电压</translation>
    </message>
    <message>
        <source>Reference Voltage 1</source>
        <translation>参考电压 1</translation>
    </message>
    <message>
        <source>Reference Voltage 2</source>
        <translation>参考电压 2</translation>
    </message>
    <message>
        <source>Tempurature Flow</source>
        <translation>进水温度</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitSettings</name>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>默认值：%1</translation>
    </message>
    <message>
        <source>Default: empty</source>
        <translation>默认值：空</translation>
    </message>
</context>
<context>
    <name>TimeZoneList</name>
    <message>
        <source>Search, e.g. Berlin</source>
        <translation>搜索，例如 Shanghai</translation>
    </message>
    <message>
        <source>No time zone matches the search.</source>
        <translation>没有匹配的时区。</translation>
    </message>
</context>
<context>
    <name>TimeZonePage</name>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Time zone now: %1</source>
        <translation>当前时区：%1</translation>
    </message>
</context>
<context>
    <name>TrayTimerPanel</name>
    <message>
        <source>Shelf timers</source>
        <translation>层架定时器</translation>
    </message>
    <message>
        <source>The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.</source>
        <translation>定时器运行时菜谱已结束。继续烹饪时，烤箱将保持最后一步，直到最后一个定时器结束。</translation>
    </message>
    <message>
        <source>The recipe has ended. The oven keeps its last step going until the last timer runs out.</source>
        <translation>菜谱已结束。烤箱将保持最后一步，直到最后一个定时器结束。</translation>
    </message>
    <message>
        <source>Timer for shelf %1</source>
        <translation>第 %1 层定时器</translation>
    </message>
    <message>
        <source>The timer counts down while the oven cooks.</source>
        <translation>烹饪期间定时器倒计时。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set timer</source>
        <translation>设置定时器</translation>
    </message>
    <message>
        <source>Shelf %1</source>
        <translation>第 %1 层</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设定</translation>
    </message>
    <message>
        <source>This oven has no shelves to time.</source>
        <translation>本烤箱没有可定时的层架。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>继续烹饪</translation>
    </message>
</context>
<context>
    <name>TunablesPage</name>
    <message>
        <source>Tunable Parameters</source>
        <translation>可调参数</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 - %4, default = %5)</source>
        <translation>%1 = %2（%3 - %4，默认值 = %5）</translation>
    </message>
</context>
<context>
    <name>UnaskedEnd</name>
    <message>
        <source>Heating up has stopped before the oven was ready.</source>
        <translation>烤箱就绪前加热已停止。</translation>
    </message>
    <message>
        <source>Keeping the oven warm has stopped.</source>
        <translation>烤箱保温已停止。</translation>
    </message>
    <message>
        <source>The cooking of the shelves has stopped.</source>
        <translation>层架的烹饪已停止。</translation>
    </message>
    <message>
        <source>The cooking has stopped.</source>
        <translation>烹饪已停止。</translation>
    </message>
    <message>
        <source>The oven heats again for the recipe you choose next.</source>
        <translation>选择下一个菜谱后，烤箱将重新加热。</translation>
    </message>
    <message>
        <source>Touch Warm up to heat the oven again.</source>
        <translation>点按“加热”重新加热烤箱。</translation>
    </message>
    <message>
        <source>Start the cooking again when you are ready.</source>
        <translation>准备好后请重新开始烹饪。</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>烤箱的控制板已重新启动。</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>烤箱的控制板未接受面板的指令。</translation>
    </message>
    <message>
        <source>Check the food.</source>
        <translation>请检查食物。</translation>
    </message>
    <message>
        <source>Cooling down has stopped before the oven was ready.</source>
        <translation>烤箱就绪前冷却已停止。</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Staff</source>
        <translation>员工</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>维修</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发人员</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>UserCleaningProfileScheduler</name>
    <message>
        <source>Time for a cleaning</source>
        <translation>该清洁了</translation>
    </message>
    <message>
        <source>This is your final warning</source>
        <translation>这是最后警告</translation>
    </message>
</context>
<context>
    <name>UserProgramsPanel</name>
    <message>
        <source>No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.</source>
        <translation>还没有您自己的程序。请在“自动”或“特殊”标签中选择清洁方式并保存为您的程序。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No programs of your own yet.</source>
        <translation>还没有您自己的程序。</translation>
    </message>
    <message>
        <source>No programs of your own yet. Add one with the button below.</source>
        <translation>还没有您自己的程序。请用下方按钮添加。</translation>
    </message>
    <message>
        <source>No cleaning can be started now.</source>
        <translation>目前无法开始清洁。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>UserSettingsViewController</name>
    <message>
        <source>numberOfShelves</source>
        <translation>层架数</translation>
    </message>
    <message>
        <source>injectionInterval</source>
        <translation>喷水间隔</translation>
    </message>
    <message>
        <source>injectionTimeQuickSteam</source>
        <translation>喷水时间（快速蒸汽）</translation>
    </message>
    <message>
        <source>injectionTimeSteam</source>
        <translation>喷水时间（蒸汽）</translation>
    </message>
    <message>
        <source>injectionTimeSuperSteam</source>
        <translation>喷水时间（过热蒸汽）</translation>
    </message>
    <message>
        <source>injectionTimeRegeneration</source>
        <translation>喷水时间（复热）</translation>
    </message>
    <message>
        <source>showActualChamberValues</source>
        <translation>显示炉腔实际值</translation>
    </message>
    <message>
        <source>showActualCTCValues</source>
        <translation>显示中心温度实际值</translation>
    </message>
    <message>
        <source>cookingResumeButton</source>
        <translation>继续烹饪按钮</translation>
    </message>
    <message>
        <source>cavityHystBioRange</source>
        <translation>炉腔回差（低温段）</translation>
    </message>
    <message>
        <source>cavityHystReducedPowerBioRange</source>
        <translation>炉腔回差（低温段，降功率）</translation>
    </message>
    <message>
        <source>bypassHystBioRange</source>
        <translation>旁路回差（低温段）</translation>
    </message>
    <message>
        <source>cavityHystAutoRange</source>
        <translation>炉腔回差（100 °C 蒸汽段）</translation>
    </message>
    <message>
        <source>bypassHystAutoRange</source>
        <translation>旁路回差（100 °C 蒸汽段）</translation>
    </message>
    <message>
        <source>boilerTempDiffAutoRange</source>
        <translation>蒸汽发生器温差（100 °C 蒸汽段）</translation>
    </message>
    <message>
        <source>fixedCavityTempSteamRange</source>
        <translation>蒸汽段固定炉腔温度</translation>
    </message>
    <message>
        <source>cavityHystQuickRange</source>
        <translation>炉腔回差（过热蒸汽段）</translation>
    </message>
    <message>
        <source>bypassHystQuickRange</source>
        <translation>旁路回差（过热蒸汽段）</translation>
    </message>
    <message>
        <source>bypassTargetTempBio</source>
        <translation>旁路目标温度（低温段）</translation>
    </message>
    <message>
        <source>bypassTargetTempAutoRange</source>
        <translation>旁路目标温度（100 °C 蒸汽段）</translation>
    </message>
    <message>
        <source>bypassTargetTempQuickRange</source>
        <translation>旁路目标温度（过热蒸汽段）</translation>
    </message>
    <message>
        <source>bypassTargetTempHotSteamRange</source>
        <translation>旁路目标温度（热蒸汽段）</translation>
    </message>
    <message>
        <source>boilerHoldTimeHotSteamRange</source>
        <translation>蒸汽发生器保持时间（热蒸汽段）</translation>
    </message>
    <message>
        <source>boilerTargetTempBioSteam</source>
        <translation>蒸汽发生器目标温度（低温蒸汽）</translation>
    </message>
    <message>
        <source>boilerTargetTempAutoSteam</source>
        <translation>蒸汽发生器目标温度（100 °C 蒸汽）</translation>
    </message>
    <message>
        <source>boilerTargetQuickSteam</source>
        <translation>蒸汽发生器目标温度（快速蒸汽）</translation>
    </message>
    <message>
        <source>AutoStartMaxTemp</source>
        <translation>自动启动最高温度</translation>
    </message>
    <message>
        <source>Cooldown Available</source>
        <translation>冷却可用</translation>
    </message>
    <message>
        <source>SafeCooldown</source>
        <translation>安全冷却</translation>
    </message>
    <message>
        <source>Preheat Available</source>
        <translation>预热可用</translation>
    </message>
    <message>
        <source>Preheat Bangbang</source>
        <translation>预热两位式控制</translation>
    </message>
    <message>
        <source>Preheat Tolerance</source>
        <translation>预热容差</translation>
    </message>
    <message>
        <source>Cooldown Finish Compensation</source>
        <translation>冷却结束补偿</translation>
    </message>
    <message>
        <source>Cooldown Fanspeed</source>
        <translation>冷却风扇转速</translation>
    </message>
    <message>
        <source>Preheat Tolerance Retherm</source>
        <translation>复热预热容差</translation>
    </message>
    <message>
        <source>cooldownSafeCdMinValue</source>
        <translation>安全冷却最小值</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>正在预热</translation>
    </message>
    <message>
        <source>Smart Preheat</source>
        <translation>智能预热</translation>
    </message>
    <message>
        <source>Preheat with Algorithm</source>
        <translation>按算法预热</translation>
    </message>
    <message>
        <source>Preheat Tol. Cooking</source>
        <translation>预热容差（烹饪）</translation>
    </message>
    <message>
        <source>Preheat Tol. Regen.</source>
        <translation>预热容差（复热）</translation>
    </message>
    <message>
        <source>Preheat Hold Time</source>
        <translation>预热保持时间</translation>
    </message>
    <message>
        <source>Preheat Hold Time Secs</source>
        <translation>预热保持时间（秒）</translation>
    </message>
    <message>
        <source>Preheat Temp</source>
        <translation>预热温度</translation>
    </message>
    <message>
        <source>Preheat Time</source>
        <translation>预热时间</translation>
    </message>
    <message>
        <source>Preheat Mode</source>
        <translation>预热模式</translation>
    </message>
    <message>
        <source>Cooldown</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Cooldown Mode</source>
        <translation>冷却模式</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>主动</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Cooldown Tolerance</source>
        <translation>冷却容差</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Cooldown Comp. Start</source>
        <translation>冷却补偿开始</translation>
    </message>
    <message>
        <source>Cooldown Comp. End</source>
        <translation>冷却补偿结束</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>Red. Fan Speed</source>
        <translation>降低风扇转速</translation>
    </message>
    <message>
        <source>Cooldown subtractor</source>
        <translation>冷却扣减值</translation>
    </message>
    <message>
        <source>level1OnTime</source>
        <translation>1 档开启时间</translation>
    </message>
    <message>
        <source>level2OnTime</source>
        <translation>2 档开启时间</translation>
    </message>
    <message>
        <source>level3OnTime</source>
        <translation>3 档开启时间</translation>
    </message>
    <message>
        <source>level4OnTime</source>
        <translation>4 档开启时间</translation>
    </message>
    <message>
        <source>level5OnTime</source>
        <translation>5 档开启时间</translation>
    </message>
    <message>
        <source>level1IntervalTime (&lt;100C)</source>
        <translation>1 档间隔（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level1InjectionTime (&lt;100C)</source>
        <translation>1 档喷水时间（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level2IntevalTime (&lt;100C)</source>
        <translation>2 档间隔（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level2InjectionTime (&lt;100C)</source>
        <translation>2 档喷水时间（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level3IntevalTime (&lt;100C)</source>
        <translation>3 档间隔（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level3InjectionTime (&lt;100C)</source>
        <translation>3 档喷水时间（&lt;100 °C）</translation>
    </message>
    <message>
        <source>level1IntervalTime (&gt;100C)</source>
        <translation>1 档间隔（&gt;100 °C）</translation>
    </message>
    <message>
        <source>level1InjectionTime (&gt;100C)</source>
        <translation>1 档喷水时间（&gt;100 °C）</translation>
    </message>
    <message>
        <source>level2IntevalTime (&gt;100C)</source>
        <translation>2 档间隔（&gt;100 °C）</translation>
    </message>
    <message>
        <source>level2InjectionTime  (&gt;100C)</source>
        <translation>2 档喷水时间（&gt;100 °C）</translation>
    </message>
    <message>
        <source>level3IntevalTime (&gt;100C)</source>
        <translation>3 档间隔（&gt;100 °C）</translation>
    </message>
    <message>
        <source>level3InjectionTime (&gt;100C)</source>
        <translation>3 档喷水时间（&gt;100 °C）</translation>
    </message>
    <message>
        <source>flapOpenDelay</source>
        <translation>风门开启延时</translation>
    </message>
    <message>
        <source>cbDrainOnTime</source>
        <translation>集水箱排水时间</translation>
    </message>
    <message>
        <source>cbDrainFrequency</source>
        <translation>集水箱排水频率</translation>
    </message>
    <message>
        <source>cycleTime</source>
        <translation>周期时间</translation>
    </message>
    <message>
        <source>OpenFlapWhileDoorOpen</source>
        <translation>开门时打开风门</translation>
    </message>
    <message>
        <source>level1FanOffTime</source>
        <translation>1 档风扇停止时间</translation>
    </message>
    <message>
        <source>level2FanOffTime</source>
        <translation>2 档风扇停止时间</translation>
    </message>
    <message>
        <source>level3FanOffTime</source>
        <translation>3 档风扇停止时间</translation>
    </message>
    <message>
        <source>level4FanOffTime</source>
        <translation>4 档风扇停止时间</translation>
    </message>
    <message>
        <source>level5FanOffTime</source>
        <translation>5 档风扇停止时间</translation>
    </message>
    <message>
        <source>maxCountOfRetries</source>
        <translation>最大重试次数</translation>
    </message>
    <message>
        <source>pumpFailureTime</source>
        <translation>泵故障判定时间</translation>
    </message>
    <message>
        <source>fanLoadDelta</source>
        <translation>风扇负载差值</translation>
    </message>
    <message>
        <source>fanLoadFailTime</source>
        <translation>风扇负载故障判定时间</translation>
    </message>
    <message>
        <source>abortHighTemp</source>
        <translation>高温中止温度</translation>
    </message>
    <message>
        <source>deltaTempForCircPumpError</source>
        <translation>循环泵故障温差</translation>
    </message>
    <message>
        <source>mainsFrequency</source>
        <translation>电源频率</translation>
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
        <translation>加剂方式</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>多次</translation>
    </message>
    <message>
        <source>cleanAirPumpTime</source>
        <translation>清洁气泵时间</translation>
    </message>
    <message>
        <source>cleanSprinleTime</source>
        <translation>清洁喷淋时间</translation>
    </message>
    <message>
        <source>cleanCareTime</source>
        <translation>清洁护理时间</translation>
    </message>
    <message>
        <source>autoCleanTemperature</source>
        <translation>自动清洁温度</translation>
    </message>
    <message>
        <source>autoCleanCooldown</source>
        <translation>自动清洁冷却温度</translation>
    </message>
    <message>
        <source>manualCleanCooldown</source>
        <translation>手动清洁冷却温度</translation>
    </message>
    <message>
        <source>banquetteCavityHyst</source>
        <translation>宴会炉腔回差</translation>
    </message>
    <message>
        <source>banquetteBypassHyst</source>
        <translation>宴会旁路回差</translation>
    </message>
    <message>
        <source>banquetteBypassMinTargetTemp</source>
        <translation>宴会旁路最低目标温度</translation>
    </message>
    <message>
        <source>banquetteBypassMaxTargetTemp</source>
        <translation>宴会旁路最高目标温度</translation>
    </message>
    <message>
        <source>banquetteConvPhaseTime</source>
        <translation>宴会热风阶段时间</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMinTime</source>
        <translation>宴会蒸汽阶段最短时间</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMaxTime</source>
        <translation>宴会蒸汽阶段最长时间</translation>
    </message>
    <message>
        <source>plateCavityHyst</source>
        <translation>装盘炉腔回差</translation>
    </message>
    <message>
        <source>plateConvPhaseTimePlate</source>
        <translation>装盘热风阶段时间</translation>
    </message>
    <message>
        <source>plateSteamPhaseMinTimePlate</source>
        <translation>装盘蒸汽阶段最短时间</translation>
    </message>
    <message>
        <source>plateSteamPhaseMaxTimePlate</source>
        <translation>装盘蒸汽阶段最长时间</translation>
    </message>
    <message>
        <source>plateSteamTimeFactor</source>
        <translation>装盘蒸汽时间系数</translation>
    </message>
    <message>
        <source>gnCavityHyst</source>
        <translation>GN 炉腔回差</translation>
    </message>
    <message>
        <source>gnBypassHyst</source>
        <translation>GN 旁路回差</translation>
    </message>
    <message>
        <source>gnBypassMinTargetTemp</source>
        <translation>GN 旁路最低目标温度</translation>
    </message>
    <message>
        <source>gnBypassMaxTargetTemp</source>
        <translation>GN 旁路最高目标温度</translation>
    </message>
    <message>
        <source>gnConvPhaseTime</source>
        <translation>GN 热风阶段时间</translation>
    </message>
    <message>
        <source>gnSteamPhaseMinTime</source>
        <translation>GN 蒸汽阶段最短时间</translation>
    </message>
    <message>
        <source>gnSteamPhaseMaxTime</source>
        <translation>GN 蒸汽阶段最长时间</translation>
    </message>
    <message>
        <source>hlphaseRetherm</source>
        <translation>复热热风阶段</translation>
    </message>
    <message>
        <source>hlphaseALaCarteRetherm</source>
        <translation>零点菜复热热风阶段</translation>
    </message>
    <message>
        <source>regSTPhaseMultiFactorALaCarte</source>
        <translation>零点菜复热蒸汽阶段系数</translation>
    </message>
    <message>
        <source>Idle Temperature SRD</source>
        <translation>快速启动保温温度</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>层架数</translation>
    </message>
    <message>
        <source>trayStartTime</source>
        <translation>层架开始时间</translation>
    </message>
    <message>
        <source>trayEndTime</source>
        <translation>层架结束时间</translation>
    </message>
    <message>
        <source>trayStart</source>
        <translation>层架开始补偿</translation>
    </message>
    <message>
        <source>trayEnd</source>
        <translation>层架结束补偿</translation>
    </message>
    <message>
        <source>semiMixStartTime</source>
        <translation>部分混装开始时间</translation>
    </message>
    <message>
        <source>semiMixEndTime</source>
        <translation>部分混装结束时间</translation>
    </message>
    <message>
        <source>semiMixStart</source>
        <translation>部分混装开始补偿</translation>
    </message>
    <message>
        <source>semiMixEnd</source>
        <translation>部分混装结束补偿</translation>
    </message>
    <message>
        <source>loadStart</source>
        <translation>装载开始补偿</translation>
    </message>
    <message>
        <source>loadEnd</source>
        <translation>装载结束补偿</translation>
    </message>
    <message>
        <source>automaticDoor</source>
        <translation>自动炉门</translation>
    </message>
    <message>
        <source>door</source>
        <translation>炉门补偿</translation>
    </message>
    <message>
        <source>addCookingTimeByRunningRecipe</source>
        <translation>运行中菜谱追加烹饪时间</translation>
    </message>
    <message>
        <source>percentRecipeRuntimeForTempRecovery</source>
        <translation>温度恢复占菜谱时长百分比</translation>
    </message>
    <message>
        <source>ForceProductGroup</source>
        <translation>强制产品分组</translation>
    </message>
    <message>
        <source>enableCookingInvalid</source>
        <translation>识别无效时允许烹饪</translation>
    </message>
    <message>
        <source>idleTimeUntilSleep</source>
        <translation>进入休眠前的空闲时间</translation>
    </message>
    <message>
        <source>loadingDoorOpenTime</source>
        <translation>装载时开门时间</translation>
    </message>
    <message>
        <source>preheatHoldingTime</source>
        <translation>预热保持时间</translation>
    </message>
    <message>
        <source>preheatNotificationTime</source>
        <translation>预热提醒时间</translation>
    </message>
    <message>
        <source>preheatTemperature</source>
        <translation>预热温度</translation>
    </message>
    <message>
        <source>preheatTolerance</source>
        <translation>预热容差</translation>
    </message>
    <message>
        <source>showFavoritesOnFirstWrongDetection</source>
        <translation>首次识别错误时显示收藏</translation>
    </message>
    <message>
        <source>peltierCoolingTemperature</source>
        <translation>半导体制冷温度</translation>
    </message>
    <message>
        <source>lightBrightness</source>
        <translation>照明亮度</translation>
    </message>
    <message>
        <source>ovenSize</source>
        <translation>烤箱尺寸</translation>
    </message>
    <message>
        <source>trayMode</source>
        <translation>层架模式</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>烘焙</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>蛋白质类</translation>
    </message>
    <message>
        <source>enable camera</source>
        <translation>启用摄像头</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>地点名称</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>waterHardness</source>
        <translation>水硬度</translation>
    </message>
    <message>
        <source>cartridgeChangeMessage</source>
        <translation>滤芯更换提示</translation>
    </message>
    <message>
        <source>cartridgeChangeNotification</source>
        <translation>滤芯更换通知</translation>
    </message>
    <message>
        <source>spritzerWaterLowTime</source>
        <translation>喷水缺水时间</translation>
    </message>
    <message>
        <source>lowWaterTimeDelay</source>
        <translation>缺水延时</translation>
    </message>
    <message>
        <source>autoSteamGeneratorFlush</source>
        <translation>蒸汽发生器自动冲洗</translation>
    </message>
    <message>
        <source>fillValveOnTime</source>
        <translation>进水阀开启时间</translation>
    </message>
    <message>
        <source>heaterMaxOnTime</source>
        <translation>加热器最长开启时间</translation>
    </message>
    <message>
        <source>lowWaterTimeRun</source>
        <translation>运行时缺水时间</translation>
    </message>
    <message>
        <source>lowWaterTimeStop</source>
        <translation>停机时缺水时间</translation>
    </message>
    <message>
        <source>preheatTemp</source>
        <translation>预热温度</translation>
    </message>
    <message>
        <source>preheatHyst</source>
        <translation>预热回差</translation>
    </message>
    <message>
        <source>overTempProbeFailTemp</source>
        <translation>超温探针故障温度</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTime</source>
        <translation>超温探针故障时间</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTimeStandby</source>
        <translation>待机时超温探针故障时间</translation>
    </message>
    <message>
        <source>viewScaleDegree</source>
        <translation>显示结垢程度</translation>
    </message>
    <message>
        <source>lowProbeCalcificationFailTime</source>
        <translation>下部探针结垢故障时间</translation>
    </message>
    <message>
        <source>scaleTempDiff</source>
        <translation>结垢温差</translation>
    </message>
    <message>
        <source>descalePercentage</source>
        <translation>除垢百分比</translation>
    </message>
    <message>
        <source>calcificationTempDiff1</source>
        <translation>结垢温差 1</translation>
    </message>
    <message>
        <source>calcificationTempDiff2</source>
        <translation>结垢温差 2</translation>
    </message>
    <message>
        <source>calcificationTempDiff3</source>
        <translation>结垢温差 3</translation>
    </message>
    <message>
        <source>calcificationTempDiff4</source>
        <translation>结垢温差 4</translation>
    </message>
    <message>
        <source>calcificationTempDiff5</source>
        <translation>结垢温差 5</translation>
    </message>
    <message>
        <source>flushBypassCount</source>
        <translation>旁路冲洗次数</translation>
    </message>
    <message>
        <source>hygeneFlush</source>
        <translation>卫生冲洗</translation>
    </message>
    <message>
        <source>maxTempBoilerDrain</source>
        <translation>蒸汽发生器排水最高温度</translation>
    </message>
    <message>
        <source>boilerPreheat</source>
        <translation>蒸汽发生器预热</translation>
    </message>
    <message>
        <source>calcificationStatus</source>
        <translation>结垢状态</translation>
    </message>
    <message>
        <source>salinationFactor</source>
        <translation>盐化系数</translation>
    </message>
    <message>
        <source>calcificationGradHeatExchStatus</source>
        <translation>换热器结垢程度</translation>
    </message>
    <message>
        <source>calcificationBoilerFloor</source>
        <translation>蒸汽发生器底部结垢</translation>
    </message>
    <message>
        <source>waterDrainHighTemp</source>
        <translation>排水最高温度</translation>
    </message>
    <message>
        <source>coolingTemp</source>
        <translation>冷却温度</translation>
    </message>
    <message>
        <source>coolingHyst</source>
        <translation>冷却回差</translation>
    </message>
    <message>
        <source>errorTime</source>
        <translation>故障判定时间</translation>
    </message>
    <message>
        <source>drainPumpCoolingTriggerTime</source>
        <translation>排水泵冷却触发时间</translation>
    </message>
    <message>
        <source>steamMultiplicationFactor</source>
        <translation>蒸汽乘法系数</translation>
    </message>
    <message>
        <source>combiMultiplicationFactor</source>
        <translation>蒸烤乘法系数</translation>
    </message>
    <message>
        <source>convMultiplicationFactor</source>
        <translation>热风乘法系数</translation>
    </message>
    <message>
        <source>steamIIRCompensationDivisor</source>
        <translation>蒸汽 IIR 补偿除数</translation>
    </message>
    <message>
        <source>combiIIRCompensationDivisor</source>
        <translation>蒸烤 IIR 补偿除数</translation>
    </message>
    <message>
        <source>convIIRCompensationDivisor</source>
        <translation>热风 IIR 补偿除数</translation>
    </message>
    <message>
        <source>brownoutRecoveryTime</source>
        <translation>停电恢复时间</translation>
    </message>
    <message>
        <source>brownoutCompensation</source>
        <translation>停电补偿</translation>
    </message>
    <message>
        <source>warmStartTrackingInterval</source>
        <translation>热启动记录间隔</translation>
    </message>
    <message>
        <source>HACCPRecInterval</source>
        <translation>HACCP 记录间隔</translation>
    </message>
    <message>
        <source>CTP</source>
        <translation>中心温度探针</translation>
    </message>
    <message>
        <source>ctcOffset1</source>
        <translation>中心温度偏移 1</translation>
    </message>
    <message>
        <source>ctcOffset2</source>
        <translation>中心温度偏移 2</translation>
    </message>
    <message>
        <source>ctcOffset3</source>
        <translation>中心温度偏移 3</translation>
    </message>
    <message>
        <source>ctcOffset4</source>
        <translation>中心温度偏移 4</translation>
    </message>
    <message>
        <source>sousVideOffset</source>
        <translation>真空低温偏移</translation>
    </message>
    <message>
        <source>fanPermaturelyOn</source>
        <translation>风扇常开</translation>
    </message>
    <message>
        <source>errorTemp</source>
        <translation>故障温度</translation>
    </message>
    <message>
        <source>onTemp</source>
        <translation>开启温度</translation>
    </message>
    <message>
        <source>hyst</source>
        <translation>回差</translation>
    </message>
    <message>
        <source>hystE</source>
        <translation>回差 E</translation>
    </message>
    <message>
        <source>steamOnTemp</source>
        <translation>蒸汽开启温度</translation>
    </message>
    <message>
        <source>convOnTemp</source>
        <translation>热风开启温度</translation>
    </message>
    <message>
        <source>combiOnTemp</source>
        <translation>蒸烤开启温度</translation>
    </message>
    <message>
        <source>steamMinTemp</source>
        <translation>蒸汽最低温度</translation>
    </message>
    <message>
        <source>steamMaxTemp</source>
        <translation>蒸汽最高温度</translation>
    </message>
    <message>
        <source>convMinTemp</source>
        <translation>热风最低温度</translation>
    </message>
    <message>
        <source>convMaxTemp</source>
        <translation>热风最高温度</translation>
    </message>
    <message>
        <source>combiMinTemp</source>
        <translation>蒸烤最低温度</translation>
    </message>
    <message>
        <source>combiMaxTemp</source>
        <translation>蒸烤最高温度</translation>
    </message>
    <message>
        <source>runDirectionSwitchTime</source>
        <translation>转向切换时间</translation>
    </message>
    <message>
        <source>rampUpTime</source>
        <translation>加速时间</translation>
    </message>
    <message>
        <source>rampDownTime</source>
        <translation>减速时间</translation>
    </message>
    <message>
        <source>speedRegulationFailTime</source>
        <translation>转速调节故障时间</translation>
    </message>
    <message>
        <source>speedRegulationRange</source>
        <translation>转速调节范围</translation>
    </message>
    <message>
        <source>cyclicModeActivationTemp</source>
        <translation>循环模式启用温度</translation>
    </message>
    <message>
        <source>cyclicModeShort</source>
        <translation>循环模式（短）</translation>
    </message>
    <message>
        <source>cyclicModeLong</source>
        <translation>循环模式（长）</translation>
    </message>
    <message>
        <source>pulsingOnTime</source>
        <translation>脉冲开启时间</translation>
    </message>
    <message>
        <source>pulsingOffTime</source>
        <translation>脉冲关闭时间</translation>
    </message>
    <message>
        <source>doorCloseFanWaitTime</source>
        <translation>关门后风扇等待时间</translation>
    </message>
    <message>
        <source>fanReverseDelay</source>
        <translation>风扇反转延时</translation>
    </message>
    <message>
        <source>standbyMode</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>runTimeAfterDoorIsClosed</source>
        <translation>关门后运行时间</translation>
    </message>
    <message>
        <source>runTimeAfterFlapIsClosed</source>
        <translation>风门关闭后运行时间</translation>
    </message>
    <message>
        <source>switchOnTimeBeforeRecipeEnds</source>
        <translation>菜谱结束前开启时间</translation>
    </message>
    <message>
        <source>offTemp</source>
        <translation>关闭温度</translation>
    </message>
    <message>
        <source>exhCoolingOnTime</source>
        <translation>排气冷却开启时间</translation>
    </message>
    <message>
        <source>exhCoolingOffTime</source>
        <translation>排气冷却关闭时间</translation>
    </message>
    <message>
        <source>Grease Separation Syst.</source>
        <translation>油脂分离系统</translation>
    </message>
    <message>
        <source>gsCavityOnTemp</source>
        <translation>油脂分离炉腔开启温度</translation>
    </message>
    <message>
        <source>gsBypassOnTemp</source>
        <translation>油脂分离旁路开启温度</translation>
    </message>
    <message>
        <source>buzzerMode</source>
        <translation>蜂鸣器模式</translation>
    </message>
    <message>
        <source>lightMode</source>
        <translation>灯光模式</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>doorOpenDelay</source>
        <translation>开门延时</translation>
    </message>
    <message>
        <source>Oven Model</source>
        <translation>烤箱型号</translation>
    </message>
    <message>
        <source>Heating method</source>
        <translation>加热方式</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>电</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>燃气</translation>
    </message>
    <message>
        <source>Voltage codes</source>
        <translation>电压代码</translation>
    </message>
    <message>
        <source>Oven Config Steam</source>
        <translation>烤箱蒸汽配置</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>喷水</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>蒸汽发生器</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>燃气类型</translation>
    </message>
    <message>
        <source>Serialnumber</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Num Ctc</source>
        <translation>中心温度探针数量</translation>
    </message>
    <message>
        <source>Max Temperature</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <source>VFD Vendor</source>
        <translation>变频器厂商</translation>
    </message>
    <message>
        <source>Num of VFDs</source>
        <translation>变频器数量</translation>
    </message>
    <message>
        <source>Burner Vendor</source>
        <translation>燃烧器厂商</translation>
    </message>
    <message>
        <source>Extraction Hood Type</source>
        <translation>排烟罩类型</translation>
    </message>
    <message>
        <source>Num of Cooling Fans</source>
        <translation>冷却风扇数量</translation>
    </message>
    <message>
        <source>Cooling Fan Mode</source>
        <translation>冷却风扇模式</translation>
    </message>
    <message>
        <source>Finalcheck</source>
        <translation>终检</translation>
    </message>
    <message>
        <source>Auto-clean System</source>
        <translation>自动清洁系统</translation>
    </message>
    <message>
        <source>Door Venting Switch</source>
        <translation>炉门排气开关</translation>
    </message>
    <message>
        <source>Reduced Power Continuous</source>
        <translation>持续降低功率</translation>
    </message>
    <message>
        <source>Exhibition Mode</source>
        <translation>展示模式</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>烟熏器</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Boiler Stand-by Preheat</source>
        <translation>蒸汽发生器待机预热</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>炉门锁</translation>
    </message>
    <message>
        <source>Vapor Condensation Syst.</source>
        <translation>蒸汽冷凝系统</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>水处理</translation>
    </message>
    <message>
        <source>Water Treatment Switch NC</source>
        <translation>水处理开关常闭</translation>
    </message>
    <message>
        <source>Single Dosage Cleaning</source>
        <translation>单剂量清洁</translation>
    </message>
    <message>
        <source>modelnumber</source>
        <translation>型号编号</translation>
    </message>
    <message>
        <source>Brevante</source>
        <translation>Brevante</translation>
    </message>
    <message>
        <source>cbCoolFillSeconds</source>
        <translation>集水箱冷却注水时间（秒）</translation>
    </message>
    <message>
        <source>cbSectionAFillSeconds</source>
        <translation>集水箱 A 区注水时间（秒）</translation>
    </message>
    <message>
        <source>cbSectionBFillSeconds</source>
        <translation>集水箱 B 区注水时间（秒）</translation>
    </message>
    <message>
        <source>Lumivector Demo</source>
        <translation>Lumivector 演示</translation>
    </message>
    <message>
        <source>Lumivector Demo IP</source>
        <translation>Lumivector 演示 IP</translation>
    </message>
    <message>
        <source>convBurnerMinRunTime</source>
        <translation>热风燃烧器最短运行时间</translation>
    </message>
    <message>
        <source>convBurnerMinBreakTime</source>
        <translation>热风燃烧器最短停歇时间</translation>
    </message>
    <message>
        <source>convBurnerFanMinSpeed</source>
        <translation>热风燃烧器风机最低转速</translation>
    </message>
    <message>
        <source>convBurnerFanMaxSpeed</source>
        <translation>热风燃烧器风机最高转速</translation>
    </message>
    <message>
        <source>convBurnerFanStartSpeed</source>
        <translation>热风燃烧器风机启动转速</translation>
    </message>
    <message>
        <source>convBurnerPrePurgeTime</source>
        <translation>热风燃烧器前吹扫时间</translation>
    </message>
    <message>
        <source>convBurner2PrePurgeTime</source>
        <translation>热风燃烧器 2 前吹扫时间</translation>
    </message>
    <message>
        <source>convBurnerStabilizationTime</source>
        <translation>热风燃烧器稳定时间</translation>
    </message>
    <message>
        <source>steamBurnerMinRunTime</source>
        <translation>蒸汽燃烧器最短运行时间</translation>
    </message>
    <message>
        <source>steamBurnerMinBreakTime</source>
        <translation>蒸汽燃烧器最短停歇时间</translation>
    </message>
    <message>
        <source>steamBurnerFanMinSpeed</source>
        <translation>蒸汽燃烧器风机最低转速</translation>
    </message>
    <message>
        <source>steamBurnerFanMaxSpeed</source>
        <translation>蒸汽燃烧器风机最高转速</translation>
    </message>
    <message>
        <source>steamBurnerFanStartSpeed</source>
        <translation>蒸汽燃烧器风机启动转速</translation>
    </message>
    <message>
        <source>steamBurnerPrePurgeTime</source>
        <translation>蒸汽燃烧器前吹扫时间</translation>
    </message>
    <message>
        <source>burnerPostPurgeTimeBase</source>
        <translation>燃烧器后吹扫基准时间</translation>
    </message>
    <message>
        <source>steamBurnerStabilizationTime</source>
        <translation>蒸汽燃烧器稳定时间</translation>
    </message>
    <message>
        <source>burnerDelayOnStartUp</source>
        <translation>启动时燃烧器延时</translation>
    </message>
    <message>
        <source>burnerCommLossRetries</source>
        <translation>燃烧器通信中断重试次数</translation>
    </message>
    <message>
        <source>burnerCommRecoveryFrequency</source>
        <translation>燃烧器通信恢复频率</translation>
    </message>
    <message>
        <source>burnerCommTimeout</source>
        <translation>燃烧器通信超时</translation>
    </message>
    <message>
        <source>burnerWatchdogTime</source>
        <translation>燃烧器看门狗时间</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTime</source>
        <translation>燃烧器自动复位时间</translation>
    </message>
    <message>
        <source>cooldownActiveTempTolerance</source>
        <translation>主动冷却温度容差</translation>
    </message>
    <message>
        <source>cooldownAvailability</source>
        <translation>冷却可用性</translation>
    </message>
    <message>
        <source>cooldownFanSpeed</source>
        <translation>冷却风扇转速</translation>
    </message>
    <message>
        <source>cooldownFinishCompensation</source>
        <translation>冷却结束补偿</translation>
    </message>
    <message>
        <source>serviceTelephoneNumber</source>
        <translation>售后服务电话</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTimeHigh</source>
        <translation>燃烧器自动复位时间（高）</translation>
    </message>
    <message>
        <source>convBurnersDelay</source>
        <translation>热风燃烧器间延时</translation>
    </message>
    <message>
        <source>convSteamBurnerDelay</source>
        <translation>热风与蒸汽燃烧器间延时</translation>
    </message>
    <message>
        <source>pumpTimeCoefficient</source>
        <translation>泵时间系数</translation>
    </message>
    <message>
        <source>RunTimeAfterSwitchOff</source>
        <translation>关机后运行时间</translation>
    </message>
    <message>
        <source>proportionalGain</source>
        <translation>比例增益</translation>
    </message>
    <message>
        <source>integralTime</source>
        <translation>积分时间</translation>
    </message>
    <message>
        <source>derivateTime</source>
        <translation>微分时间</translation>
    </message>
    <message>
        <source>fanOnTemp</source>
        <translation>风扇开启温度</translation>
    </message>
    <message>
        <source>fanHyst</source>
        <translation>风扇回差</translation>
    </message>
    <message>
        <source>iconsWithText</source>
        <translation>图标附文字</translation>
    </message>
    <message>
        <source>Skyvantor Active</source>
        <translation>Skyvantor 启用</translation>
    </message>
</context>
<context>
    <name>Visual</name>
    <message>
        <source>DehumidificationFlap</source>
        <translation>除湿风门</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>冷凝器水阀</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>中和剂泵</translation>
    </message>
    <message>
        <source>Care Pump</source>
        <translation>护理剂泵</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>循环泵</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>冲洗泵</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>排水泵</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>蒸汽发生器进水阀</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>喷水</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>蒸汽发生器 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>蒸汽发生器 2</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>热风 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>热风 2</translation>
    </message>
    <message>
        <source>Cooling Fans</source>
        <translation>冷却风扇</translation>
    </message>
    <message>
        <source>Oven Fan</source>
        <translation>烤箱风扇</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>图形诊断</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Wi-Fi is off. Switch it on to see the networks in reach.</source>
        <translation>Wi-Fi 已关闭。开启后可查看附近的网络。</translation>
    </message>
    <message>
        <source>Networks in reach: touch one to connect.</source>
        <translation>附近的网络：点按一个以连接。</translation>
    </message>
    <message>
        <source>No networks found. Touch &quot;Search&quot; to look again.</source>
        <translation>未找到网络。点按“搜索”重新查找。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Delete Wi-Fi settings</source>
        <translation>删除 Wi-Fi 设置</translation>
    </message>
    <message>
        <source>Password of this network</source>
        <translation>此网络的密码</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Connect to this network?</source>
        <translation>连接到此网络吗？</translation>
    </message>
    <message>
        <source>Really Delete Wifi Settings?</source>
        <translation>确定删除 Wi-Fi 设置吗？</translation>
    </message>
    <message>
        <source>The stored networks and their passwords are deleted.</source>
        <translation>已保存的网络及其密码将被删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>At least %1 characters.</source>
        <translation>至少 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Choose an update package</source>
        <translation>选择更新包</translation>
    </message>
    <message>
        <source>No update packages found</source>
        <translation>未找到更新包</translation>
    </message>
</context>
<context>
    <name>settings screen</name>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
</context>
</TS>
