<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AlgorithmDialog</name>
    <message>
        <source>Mode of this step</source>
        <translation>이 단계의 모드</translation>
    </message>
    <message>
        <source>The oven offers no mode at the moment. See the error list.</source>
        <translation>현재 선택할 수 있는 모드가 없습니다. 오류 목록을 확인하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AutomaticCleaningExtrasConfigurator</name>
    <message>
        <source>Light</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강함</translation>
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
        <translation>헹굼</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>급속</translation>
    </message>
</context>
<context>
    <name>AutomaticPanel</name>
    <message>
        <source>Soiling level</source>
        <translation>오염 정도</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>세척</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>급속</translation>
    </message>
    <message>
        <source>Water flush only</source>
        <translation>물 헹굼만</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water, without detergent.</source>
        <translation>세제 없이 물로 조리실을 헹굽니다.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>추가 기능</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>스팀 살균</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>건조</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>내 프로그램으로 저장</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>BaseApplication</name>
    <message>
        <source>Blackout Duration Exceeded
Please Remove Food!
Cooking Interrupted for %1 Minutes</source>
        <translation>정전 시간 초과
음식을 꺼내십시오!
조리가 %1분 동안 중단되었습니다</translation>
    </message>
</context>
<context>
    <name>BoilerComponent</name>
    <message>
        <source>Boiler</source>
        <translation>보일러</translation>
    </message>
    <message>
        <source>Boiler Flush</source>
        <translation>보일러 플러싱</translation>
    </message>
    <message>
        <source>The control board flushes the boiler now.</source>
        <translation>제어 보드가 지금 보일러를 플러싱합니다.</translation>
    </message>
</context>
<context>
    <name>BoilerFlushDialogs</name>
    <message>
        <source>Boiler flush</source>
        <translation>보일러 플러싱</translation>
    </message>
    <message>
        <source>The boiler should be flushed to remove scale. Flush it now?</source>
        <translation>석회를 제거하려면 보일러를 플러싱해야 합니다. 지금 플러싱하시겠습니까?</translation>
    </message>
    <message>
        <source>Flush now</source>
        <translation>지금 플러싱</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>The boiler must be flushed. The flush has started.</source>
        <translation>보일러를 플러싱해야 합니다. 플러싱이 시작되었습니다.</translation>
    </message>
    <message>
        <source>The boiler is being flushed. This takes a few minutes.</source>
        <translation>보일러를 플러싱하는 중입니다. 몇 분 정도 걸립니다.</translation>
    </message>
</context>
<context>
    <name>ChoiceEditor</name>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>This setting offers no choices.</source>
        <translation>이 설정에는 선택 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>기본값: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CleaningManager</name>
    <message>
        <source>Please Wait</source>
        <translation>잠시 기다리십시오</translation>
    </message>
    <message>
        <source>No Cleaner</source>
        <translation>세제 없음</translation>
    </message>
</context>
<context>
    <name>CleaningPage</name>
    <message>
        <source>Close the door</source>
        <translation>도어를 닫으십시오</translation>
    </message>
    <message>
        <source>The cleaning goes on once the oven door is closed.</source>
        <translation>도어를 닫으면 세척이 계속됩니다.</translation>
    </message>
    <message>
        <source>The oven is too hot</source>
        <translation>오븐이 너무 뜨겁습니다</translation>
    </message>
    <message>
        <source>Open the door so the cooking chamber can cool down.</source>
        <translation>조리실이 식도록 도어를 여십시오.</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Keep the door closed while the oven cools down for the cleaning.</source>
        <translation>세척을 위해 오븐이 식는 동안 도어를 닫아 두십시오.</translation>
    </message>
    <message>
        <source>Open the door</source>
        <translation>도어를 여십시오</translation>
    </message>
    <message>
        <source>Open the oven door to go on.</source>
        <translation>계속하려면 도어를 여십시오.</translation>
    </message>
    <message>
        <source>Remove the food</source>
        <translation>음식을 꺼내십시오</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber.</source>
        <translation>조리실에서 음식과 용기를 모두 꺼내십시오.</translation>
    </message>
    <message>
        <source>Add detergent</source>
        <translation>세제 투입</translation>
    </message>
    <message>
        <source>Put the detergent into the cooking chamber, close the door and confirm.</source>
        <translation>세제를 조리실에 넣고 도어를 닫은 후 확인하십시오.</translation>
    </message>
    <message>
        <source>Add care agent</source>
        <translation>케어제 투입</translation>
    </message>
    <message>
        <source>Put the care agent into the cooking chamber, close the door and confirm.</source>
        <translation>케어제를 조리실에 넣고 도어를 닫은 후 확인하십시오.</translation>
    </message>
    <message>
        <source>Insert detergent flasks</source>
        <translation>세제 용기 장착</translation>
    </message>
    <message>
        <source>Insert the detergent flasks, close the door and confirm.</source>
        <translation>세제 용기를 장착하고 도어를 닫은 후 확인하십시오.</translation>
    </message>
    <message>
        <source>Add descaler</source>
        <translation>스케일 제거제 투입</translation>
    </message>
    <message>
        <source>Put the descaler into the cooking chamber, close the door and confirm.</source>
        <translation>스케일 제거제를 조리실에 넣고 도어를 닫은 후 확인하십시오.</translation>
    </message>
    <message>
        <source>No water</source>
        <translation>급수 없음</translation>
    </message>
    <message>
        <source>Open the water supply, then confirm to go on.</source>
        <translation>급수 밸브를 연 후 확인하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Detergent empty</source>
        <translation>세제 부족</translation>
    </message>
    <message>
        <source>Refill the detergent, then confirm: the pump is primed and the step runs again.</source>
        <translation>세제를 보충한 후 확인하십시오. 펌프에 세제를 채운 뒤 단계를 다시 실행합니다.</translation>
    </message>
    <message>
        <source>Care agent empty</source>
        <translation>케어제 부족</translation>
    </message>
    <message>
        <source>Refill the care agent, then confirm: the pump is primed and the step runs again.</source>
        <translation>케어제를 보충한 후 확인하십시오. 펌프에 케어제를 채운 뒤 단계를 다시 실행합니다.</translation>
    </message>
    <message>
        <source>Cleaning problem</source>
        <translation>세척 문제</translation>
    </message>
    <message>
        <source>The oven reports a problem with the cleaning. Confirm to end it; the error list tells more.</source>
        <translation>오븐이 세척 문제를 보고했습니다. 확인하면 세척이 종료됩니다. 자세한 내용은 오류 목록을 확인하십시오.</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>세척 완료</translation>
    </message>
    <message>
        <source>The oven is clean. Open and close the door, or confirm here.</source>
        <translation>세척이 끝났습니다. 도어를 열었다 닫거나 여기에서 확인하십시오.</translation>
    </message>
    <message>
        <source>Choose one of your programs.</source>
        <translation>내 프로그램 중 하나를 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose a soiling level and a cleaning.</source>
        <translation>오염 정도와 세척 방식을 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose a program.</source>
        <translation>프로그램을 선택하십시오.</translation>
    </message>
    <message>
        <source>This program is not installed on this oven.</source>
        <translation>이 오븐에는 이 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Your programs could not be saved. The change is lost at the next start.</source>
        <translation>내 프로그램을 저장하지 못했습니다. 다음 시작 시 변경 내용이 사라집니다.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>세척</translation>
    </message>
    <message>
        <source>My programs</source>
        <translation>내 프로그램</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>특수</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.</source>
        <translation>조리실에서 음식과 용기를 모두 꺼내고 도어를 닫으면 세척이 시작됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop the cleaning?</source>
        <translation>세척을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.</source>
        <translation>조리실에 이미 세제가 들어 있어 먼저 헹궈 냅니다. 헹굼은 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>The cleaning ends now.</source>
        <translation>세척을 지금 종료합니다.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Delete this program?</source>
        <translation>이 프로그램을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Service code: the cleaning ends without forced rinse.</source>
        <translation>서비스 코드: 강제 헹굼 없이 세척을 종료합니다.</translation>
    </message>
    <message>
        <source>This code does not allow it.</source>
        <translation>이 코드로는 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing is working!
Wash out manually!</source>
        <translation>작동하지 않습니다!
수동으로 헹구십시오!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Really Cancel Cleaning?</source>
        <translation>세척을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Forced Rinsing Required!</source>
        <translation>강제 헹굼이 필요합니다!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Really Delete Cleaning Profile?</source>
        <translation>세척 프로필을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The cleaning did not start</source>
        <translation>세척이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>The cleaning unit did not answer. Try again; if it happens again, call the service.</source>
        <translation>세척 장치가 응답하지 않습니다. 다시 시도하고, 다시 발생하면 서비스 센터에 연락하십시오.</translation>
    </message>
    <message>
        <source>The oven is clean. Confirm here.</source>
        <translation>세척이 끝났습니다. 여기에서 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>Rinsing finished</source>
        <translation>헹굼이 끝났습니다</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here.</source>
        <translation>세척이 끝까지 진행되지 않았습니다. 오븐은 헹궈졌지만 깨끗하지 않습니다. 도어를 열었다 닫거나 여기에서 확인하십시오.</translation>
    </message>
    <message>
        <source>The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.</source>
        <translation>세척이 끝까지 진행되지 않았습니다. 오븐은 헹궈졌지만 깨끗하지 않습니다. 여기에서 확인하십시오.</translation>
    </message>
    <message>
        <source>Cleaning interrupted</source>
        <translation>세척이 중단되었습니다</translation>
    </message>
    <message>
        <source>The oven stopped the cleaning. It did not run to its end: the oven is not clean.</source>
        <translation>오븐이 세척을 중지했습니다. 세척이 끝까지 진행되지 않아 오븐이 깨끗하지 않습니다.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped</source>
        <translation>세척을 더 이상 중지할 수 없습니다</translation>
    </message>
    <message>
        <source>Less time is left than the rinse after a stop would take, so the cleaning runs to its end.</source>
        <translation>남은 시간이 중지 후 헹굼에 걸리는 시간보다 짧으므로 세척이 끝까지 진행됩니다.</translation>
    </message>
    <message>
        <source>The cleaning can no longer be stopped: it runs to its end.</source>
        <translation>세척을 더 이상 중지할 수 없습니다. 끝까지 진행됩니다.</translation>
    </message>
    <message>
        <source>This oven does not run the program chosen. Choose another one.</source>
        <translation>이 오븐은 선택한 프로그램을 실행하지 않습니다. 다른 프로그램을 선택하십시오.</translation>
    </message>
    <message>
        <source>The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.</source>
        <translation>오븐이 아직 세척 중지를 표시하지 않았습니다. 패널이 계속 알리고 있으며, 표시되면 조리와 세척을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>The cleaning is being stopped. The panel keeps telling the oven until it shows it.</source>
        <translation>세척을 중지하는 중입니다. 오븐이 표시할 때까지 패널이 계속 알립니다.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>오븐의 제어 보드가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>오븐의 제어 보드가 패널의 명령을 받지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CleaningSettingsPage</name>
    <message>
        <source>Soiling level 1</source>
        <translation>오염 정도 1</translation>
    </message>
    <message>
        <source>Soiling level 2</source>
        <translation>오염 정도 2</translation>
    </message>
    <message>
        <source>Soiling level 3</source>
        <translation>오염 정도 3</translation>
    </message>
    <message>
        <source>Soiling level 4</source>
        <translation>오염 정도 4</translation>
    </message>
    <message>
        <source>Water flush</source>
        <translation>물 헹굼</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>급속</translation>
    </message>
    <message>
        <source>Steam disinfection</source>
        <translation>스팀 살균</translation>
    </message>
    <message>
        <source>Drying</source>
        <translation>건조</translation>
    </message>
    <message>
        <source>My programs tab</source>
        <translation>내 프로그램 탭</translation>
    </message>
    <message>
        <source>Automatic tab</source>
        <translation>자동 탭</translation>
    </message>
    <message>
        <source>Special programs tab</source>
        <translation>특수 프로그램 탭</translation>
    </message>
    <message>
        <source>The cleaning settings could not be saved. The switches go back to their saved state at the next start.</source>
        <translation>세척 설정을 저장하지 못했습니다. 다음 시작 시 스위치가 저장된 상태로 돌아갑니다.</translation>
    </message>
    <message>
        <source>The cleaning screen offers what is switched on.</source>
        <translation>세척 화면에는 켜진 항목만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>CloseDoorOverlay</name>
    <message>
        <source>Please close the door.</source>
        <translation>도어를 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>CodeEntry</name>
    <message>
        <source>Enter the code</source>
        <translation>코드 입력</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>CodePad</name>
    <message>
        <source>Access code</source>
        <translation>접근 코드</translation>
    </message>
    <message>
        <source>Enter your access code.</source>
        <translation>접근 코드를 입력하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConfigRow</name>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>CookbookExportPage</name>
    <message>
        <source>Cookbook export successful</source>
        <translation>레시피북 내보내기 완료</translation>
    </message>
    <message>
        <source>Cookbook export failed</source>
        <translation>레시피북 내보내기 실패</translation>
    </message>
    <message>
        <source>Export stored cookbook</source>
        <translation>저장된 레시피북 내보내기</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>레시피북 내보내기</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the cookbook.</source>
        <translation>USB 메모리가 없습니다. 레시피북을 저장할 USB 메모리를 꽂으십시오.</translation>
    </message>
    <message>
        <source>Choose the cookbook to copy to the USB stick.</source>
        <translation>USB 메모리에 복사할 레시피북을 선택하십시오.</translation>
    </message>
    <message>
        <source>Export current cookbook</source>
        <translation>현재 레시피북 내보내기</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CookbookFileChooser</name>
    <message>
        <source>No cookbook files found.</source>
        <translation>레시피북 파일이 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CookbookFileSettingsPage</name>
    <message>
        <source>Cookbooks</source>
        <translation>레시피북</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>No cookbook files.</source>
        <translation>레시피북 파일이 없습니다.</translation>
    </message>
    <message>
        <source>New cookbook</source>
        <translation>새 레시피북</translation>
    </message>
    <message>
        <source>Use this cookbook?</source>
        <translation>이 레시피북을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete this cookbook?</source>
        <translation>이 레시피북을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
</context>
<context>
    <name>CookbookImportPage</name>
    <message>
        <source>add cookbook and use</source>
        <translation>레시피북 추가 후 사용</translation>
    </message>
    <message>
        <source>add cookbook</source>
        <translation>레시피북 추가</translation>
    </message>
    <message>
        <source>merge cookbook and use</source>
        <translation>레시피북 병합 후 사용</translation>
    </message>
    <message>
        <source>Cookbook import successful</source>
        <translation>레시피북 가져오기 완료</translation>
    </message>
    <message>
        <source>Cookbook import failed</source>
        <translation>레시피북 가져오기 실패</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>레시피북 가져오기</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one with the cookbook file.</source>
        <translation>USB 메모리가 없습니다. 레시피북 파일이 든 USB 메모리를 꽂으십시오.</translation>
    </message>
    <message>
        <source>Choose how to take a cookbook file from the USB stick.</source>
        <translation>USB 메모리의 레시피북 파일을 가져올 방법을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CookbookPage</name>
    <message>
        <source>Cookbook</source>
        <translation>레시피북</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>All recipes</source>
        <translation>전체 레시피</translation>
    </message>
    <message>
        <source>Tap recipes to add them or take them out.</source>
        <translation>레시피를 눌러 추가하거나 뺍니다.</translation>
    </message>
    <message>
        <source>Tap an item, then the place to move it to.</source>
        <translation>항목을 누른 후 옮길 위치를 누르십시오.</translation>
    </message>
    <message>
        <source>Tap an item to select it.</source>
        <translation>항목을 눌러 선택하십시오.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>아직 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>New product group</source>
        <translation>새 제품 그룹</translation>
    </message>
    <message>
        <source>Name and picture</source>
        <translation>이름과 사진</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>이 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
</context>
<context>
    <name>CookbookSaveReporter</name>
    <message>
        <source>The cookbook could not be saved. The last changes are not stored yet.</source>
        <translation>레시피북을 저장하지 못했습니다. 마지막 변경 내용이 아직 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CookbookSearchPage</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Part of a recipe name</source>
        <translation>레시피 이름의 일부</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>레시피 검색</translation>
    </message>
    <message>
        <source>Type to find recipes.</source>
        <translation>입력하여 레시피를 찾으십시오.</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>일치하는 레시피가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CookbookViewController</name>
    <message>
        <source>Select Favorites</source>
        <comment>Cookbook Header Text</comment>
        <translation>즐겨찾기 선택</translation>
    </message>
</context>
<context>
    <name>CookingPage</name>
    <message>
        <source>Saved in the cookbook as &quot;%1&quot;.</source>
        <translation>레시피북에 &quot;%1&quot;(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>The oven cannot cook this recipe with the errors present.</source>
        <translation>현재 오류 때문에 이 레시피로 조리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not saved: another recipe of the cookbook has this name. Choose another one.</source>
        <translation>저장하지 못함: 레시피북에 같은 이름의 레시피가 있습니다. 다른 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook holds as many recipes as it can.</source>
        <translation>저장하지 못함: 레시피북이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Not saved: the cookbook cannot keep message steps or steps without a cooking mode.</source>
        <translation>저장하지 못함: 레시피북에는 메시지 단계나 조리 모드가 없는 단계를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not saved: no cookbook is open.</source>
        <translation>저장하지 못함: 열린 레시피북이 없습니다.</translation>
    </message>
    <message>
        <source>Retherm</source>
        <translation>재가열</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>조리</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Back to the progress</source>
        <translation>진행 화면으로</translation>
    </message>
    <message>
        <source>Close the door</source>
        <translation>도어를 닫으십시오</translation>
    </message>
    <message>
        <source>The oven is not ready</source>
        <translation>오븐이 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>Cooking goes on once the door is closed.</source>
        <translation>도어를 닫으면 조리가 계속됩니다.</translation>
    </message>
    <message>
        <source>The oven gets ready to cook. Please wait.</source>
        <translation>조리 준비 중입니다. 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>예열</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>냉각</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Save the recipe</source>
        <translation>레시피 저장</translation>
    </message>
    <message>
        <source>Tormelo %1</source>
        <translation>Tormelo %1</translation>
    </message>
    <message>
        <source>Low Temperature %1</source>
        <translation>저온 조리 %1</translation>
    </message>
    <message>
        <source>Delta T %1</source>
        <translation>델타 T %1</translation>
    </message>
    <message>
        <source>Cook &amp; Hold %1</source>
        <translation>조리 후 보온 %1</translation>
    </message>
    <message>
        <source>Cabinet
%1</source>
        <translation>조리실
%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ 단계</translation>
    </message>
    <message>
        <source>Add steam</source>
        <translation>스팀 추가</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>추가 기능</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>도어를 열고 음식을 넣은 후 도어를 닫으면 조리가 시작됩니다.</translation>
    </message>
    <message>
        <source>Choose a cooking mode</source>
        <translation>조리 모드 선택</translation>
    </message>
</context>
<context>
    <name>CookingText</name>
    <message>
        <source>Steam</source>
        <translation>스팀</translation>
    </message>
    <message>
        <source>Combi steam</source>
        <translation>콤비 스팀</translation>
    </message>
    <message>
        <source>Convection</source>
        <translation>열풍</translation>
    </message>
    <message>
        <source>À la carte</source>
        <translation>일품 요리</translation>
    </message>
    <message>
        <source>Banquet</source>
        <translation>연회</translation>
    </message>
    <message>
        <source>Plated meals</source>
        <translation>접시 요리</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>훈연</translation>
    </message>
    <message>
        <source>Message, then go on</source>
        <translation>메시지 후 계속</translation>
    </message>
    <message>
        <source>Message, then wait</source>
        <translation>메시지 후 대기</translation>
    </message>
    <message>
        <source>Hot smoke, steam</source>
        <translation>열훈연, 스팀</translation>
    </message>
    <message>
        <source>Hot smoke, combi</source>
        <translation>열훈연, 콤비</translation>
    </message>
    <message>
        <source>Hot smoke, convection</source>
        <translation>열훈연, 열풍</translation>
    </message>
    <message>
        <source>No mode chosen</source>
        <translation>모드 선택 안 됨</translation>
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
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>CookingViewController</name>
    <message>
        <source>Not loaded: a cooking is running. Stop it before you load another recipe.</source>
        <translation>불러오지 않음: 조리가 진행 중입니다. 다른 레시피를 불러오려면 먼저 조리를 정지하십시오.</translation>
    </message>
    <message>
        <source>Continue when ready.</source>
        <translation>준비되면 계속하십시오.</translation>
    </message>
</context>
<context>
    <name>Cooldown</name>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜와 시간</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24시간제</translation>
    </message>
    <message>
        <source>12 hours (AM/PM)</source>
        <translation>12시간제(오전/오후)</translation>
    </message>
    <message>
        <source>Time zone (set on the time-zone page)</source>
        <translation>시간대(시간대 화면에서 설정)</translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>on</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Hide sensors</source>
        <translation>센서 숨기기</translation>
    </message>
    <message>
        <source>Show sensors</source>
        <translation>센서 표시</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>도어</translation>
    </message>
    <message>
        <source>open</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Water level high</source>
        <translation>수위 높음</translation>
    </message>
    <message>
        <source>Water level low</source>
        <translation>수위 낮음</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>조리실</translation>
    </message>
    <message>
        <source>Core probe</source>
        <translation>중심 온도 프로브</translation>
    </message>
    <message>
        <source>Core probe point 1</source>
        <translation>중심 온도 프로브 측정점 1</translation>
    </message>
    <message>
        <source>Core probe point 2</source>
        <translation>중심 온도 프로브 측정점 2</translation>
    </message>
    <message>
        <source>Core probe point 3</source>
        <translation>중심 온도 프로브 측정점 3</translation>
    </message>
    <message>
        <source>Core probe point 4</source>
        <translation>중심 온도 프로브 측정점 4</translation>
    </message>
    <message>
        <source>Sous-vide probe</source>
        <translation>수비드 프로브</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>보일러</translation>
    </message>
    <message>
        <source>Boiler over-temperature</source>
        <translation>보일러 과열</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>바이패스</translation>
    </message>
    <message>
        <source>Collector water</source>
        <translation>집수조 물</translation>
    </message>
    <message>
        <source>Vedadeziva</source>
        <translation>Vedadeziva</translation>
    </message>
    <message>
        <source>Boiler heater 1</source>
        <translation>보일러 히터 1</translation>
    </message>
    <message>
        <source>Boiler heater 2</source>
        <translation>보일러 히터 2</translation>
    </message>
    <message>
        <source>Convection heater 1</source>
        <translation>열풍 히터 1</translation>
    </message>
    <message>
        <source>Convection heater 2</source>
        <translation>열풍 히터 2</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>훈연기</translation>
    </message>
</context>
<context>
    <name>DemoDoorSwitch</name>
    <message>
        <source>Door Open!</source>
        <translation>도어 열림!</translation>
    </message>
    <message>
        <source>Door Closed!</source>
        <translation>도어 닫힘!</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSettings</name>
    <message>
        <source>Select Device Type</source>
        <translation>장치 유형 선택</translation>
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
        <translation>오븐이 정지했습니다</translation>
    </message>
</context>
<context>
    <name>ErrorButton</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>EthernetPage</name>
    <message>
        <source>Needed for a fixed address.</source>
        <translation>고정 주소에 필요합니다.</translation>
    </message>
    <message>
        <source>Enter a whole address, such as 192.168.1.20.</source>
        <translation>192.168.1.20처럼 전체 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>How the oven gets its address</source>
        <translation>오븐의 주소 설정 방식</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>자동(DHCP)</translation>
    </message>
    <message>
        <source>Fixed address</source>
        <translation>고정 주소</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>네임 서버</translation>
    </message>
    <message>
        <source>Gateway (may stay empty)</source>
        <translation>게이트웨이(비워 둘 수 있음)</translation>
    </message>
    <message>
        <source>Name server (may stay empty)</source>
        <translation>네임 서버(비워 둘 수 있음)</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Ethernet settings saved</source>
        <translation>이더넷 설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Ethernet settings not saved</source>
        <translation>이더넷 설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The oven uses them from its next start.</source>
        <translation>다음 시작부터 적용됩니다.</translation>
    </message>
    <message>
        <source>The settings could not be written. The previous ones stay in force.</source>
        <translation>설정을 기록하지 못했습니다. 이전 설정이 유지됩니다.</translation>
    </message>
    <message>
        <source>Enter a netmask, such as 255.255.255.0.</source>
        <translation>255.255.255.0처럼 서브넷 마스크를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>ExtrasDialog</name>
    <message>
        <source>Extras</source>
        <translation>추가 기능</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Eco cooking</source>
        <translation>에코 조리</translation>
    </message>
    <message>
        <source>Grease separation</source>
        <translation>기름 분리</translation>
    </message>
    <message>
        <source>Reduced power</source>
        <translation>출력 감소</translation>
    </message>
    <message>
        <source>Lock the step</source>
        <translation>단계 잠금</translation>
    </message>
    <message>
        <source>Baking</source>
        <translation>베이킹</translation>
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
        <translation>팬</translation>
    </message>
    <message>
        <source>Speed %1 %</source>
        <translation>속도 %1%</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역회전</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>정회전</translation>
    </message>
</context>
<context>
    <name>FanStatus</name>
    <message>
        <source>Current</source>
        <translation>전류</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>회전 속도</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전력</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
</context>
<context>
    <name>FinalCheckLumivector</name>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Distance 1</source>
        <translation>거리 1</translation>
    </message>
    <message>
        <source>Distance 2</source>
        <translation>거리 2</translation>
    </message>
    <message>
        <source>Detect Level</source>
        <translation>인식 수준</translation>
    </message>
    <message>
        <source>Criteria Lighting</source>
        <translation>기준: 조명</translation>
    </message>
    <message>
        <source>Criteria Sharpness</source>
        <translation>기준: 선명도</translation>
    </message>
    <message>
        <source>Criteria Color Red</source>
        <translation>기준: 빨강</translation>
    </message>
    <message>
        <source>Criteria Color Green</source>
        <translation>기준: 초록</translation>
    </message>
    <message>
        <source>Criteria Color Blue</source>
        <translation>기준: 파랑</translation>
    </message>
    <message>
        <source>Board Temperature</source>
        <translation>보드 온도</translation>
    </message>
    <message>
        <source>Camera Temperature</source>
        <translation>카메라 온도</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>AI Version</source>
        <translation>AI 버전</translation>
    </message>
    <message>
        <source>Public Version</source>
        <translation>공개 버전</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Id: %1
Comment: %2</source>
        <translation>ID: %1
설명: %2</translation>
    </message>
    <message>
        <source>CoolingFan</source>
        <translation>냉각 팬</translation>
    </message>
    <message>
        <source>Peltier</source>
        <translation>펠티어</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Lumivector 최종 검사</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Check Image</source>
        <translation>이미지 확인</translation>
    </message>
</context>
<context>
    <name>FinalCheckQXViewController</name>
    <message>
        <source>No USB found! Log Ignored</source>
        <translation>USB를 찾을 수 없습니다! 로그를 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>Log Export Failed! Log Kept</source>
        <translation>로그 내보내기 실패! 로그를 보관합니다</translation>
    </message>
    <message>
        <source>Log Exported</source>
        <translation>로그 내보내기 완료</translation>
    </message>
</context>
<context>
    <name>FinishedPanel</name>
    <message>
        <source>Retherm finished</source>
        <translation>재가열 완료</translation>
    </message>
    <message>
        <source>Cooking finished</source>
        <translation>조리 완료</translation>
    </message>
    <message>
        <source>Take the food out. Opening the door confirms as well.</source>
        <translation>음식을 꺼내십시오. 도어를 열어도 확인됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GasStatus</name>
    <message>
        <source>ErrorMessage</source>
        <translation>오류 메시지</translation>
    </message>
    <message>
        <source>IgnitionAttempts</source>
        <translation>점화 시도</translation>
    </message>
    <message>
        <source>CurrentFanSpeed</source>
        <translation>현재 팬 속도</translation>
    </message>
    <message>
        <source>CurrentRequestedFanSpeed</source>
        <translation>요청 팬 속도</translation>
    </message>
    <message>
        <source>IonisationCurrent</source>
        <translation>이온화 전류</translation>
    </message>
    <message>
        <source>NoOfIgnitions</source>
        <translation>점화 횟수</translation>
    </message>
    <message>
        <source>TotalErrors</source>
        <translation>총 오류 수</translation>
    </message>
    <message>
        <source>BurnerActive</source>
        <translation>버너 작동</translation>
    </message>
    <message>
        <source>BurnerAvailable</source>
        <translation>버너 사용 가능</translation>
    </message>
    <message>
        <source>CommunicationRetries</source>
        <translation>통신 재시도</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>GasStatusViewController</name>
    <message>
        <source>HeatDemand</source>
        <translation>열 요구</translation>
    </message>
    <message>
        <source>FlameOn</source>
        <translation>화염 있음</translation>
    </message>
    <message>
        <source>FaultPending</source>
        <translation>고장 대기</translation>
    </message>
</context>
<context>
    <name>HubPage</name>
    <message>
        <source>Not available in this version</source>
        <translation>이 버전에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ImageSelectionScreen</name>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Pictures on the USB stick</source>
        <translation>USB 메모리의 사진</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>No pictures on the USB stick.</source>
        <translation>USB 메모리에 사진이 없습니다.</translation>
    </message>
    <message>
        <source>No pictures.</source>
        <translation>사진이 없습니다.</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>이 사진 사용</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source>Panel software</source>
        <translation>패널 소프트웨어</translation>
    </message>
    <message>
        <source>Control board software</source>
        <translation>제어 보드 소프트웨어</translation>
    </message>
    <message>
        <source>Software package</source>
        <translation>소프트웨어 패키지</translation>
    </message>
    <message>
        <source>Skyvantor cloud agent</source>
        <translation>Skyvantor 클라우드 에이전트</translation>
    </message>
    <message>
        <source>Device interface</source>
        <translation>장치 인터페이스</translation>
    </message>
    <message>
        <source>Cleaning profiles</source>
        <translation>세척 프로필</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Cloud registration token</source>
        <translation>클라우드 등록 토큰</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>SM Software Version</source>
        <translation>SM 소프트웨어 버전</translation>
    </message>
</context>
<context>
    <name>InputComponent</name>
    <message>
        <source>Vedadeziva In</source>
        <translation>Vedadeziva 입력</translation>
    </message>
    <message>
        <source>Door NO</source>
        <translation>도어 NO</translation>
    </message>
    <message>
        <source>Door NC</source>
        <translation>도어 NC</translation>
    </message>
    <message>
        <source>Door Venting NO</source>
        <translation>도어 배기 NO</translation>
    </message>
    <message>
        <source>Door Venting NC</source>
        <translation>도어 배기 NC</translation>
    </message>
    <message>
        <source>Oven Pressure Switch</source>
        <translation>오븐 압력 스위치</translation>
    </message>
    <message>
        <source>Cleaning Pressure Switch</source>
        <translation>세척 압력 스위치</translation>
    </message>
    <message>
        <source>Main Contactor Sense</source>
        <translation>메인 접촉기 감지</translation>
    </message>
    <message>
        <source>Gas Pressure Switch</source>
        <translation>가스 압력 스위치</translation>
    </message>
    <message>
        <source>Main Switch Off</source>
        <translation>메인 스위치 꺼짐</translation>
    </message>
    <message>
        <source>Oven Temperature Limits</source>
        <translation>오븐 온도 제한기</translation>
    </message>
    <message>
        <source>Exhaust Temperature Limiter</source>
        <translation>배기 온도 제한기</translation>
    </message>
    <message>
        <source>Spare Opto 1</source>
        <translation>예비 광입력 1</translation>
    </message>
    <message>
        <source>Spare Opto 2</source>
        <translation>예비 광입력 2</translation>
    </message>
    <message>
        <source>Line Monitor</source>
        <translation>전원 감시</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>Water Level High</source>
        <translation>수위 높음</translation>
    </message>
    <message>
        <source>Water Level Low</source>
        <translation>수위 낮음</translation>
    </message>
    <message>
        <source>Spare 1</source>
        <translation>예비 1</translation>
    </message>
    <message>
        <source>Spare 2</source>
        <translation>예비 2</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>수처리</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Flowmeter</source>
        <translation>유량계</translation>
    </message>
    <message>
        <source>Watervolume</source>
        <translation>물량</translation>
    </message>
</context>
<context>
    <name>InputOutput</name>
    <message>
        <source>Temperatures</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>보일러</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>입출력</translation>
    </message>
</context>
<context>
    <name>KeyPadDialogBody</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>qwertyuiop[]</source>
        <translation>ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ[]</translation>
    </message>
    <message>
        <source>asdfghjkl;&apos;</source>
        <translation>ㅁㄴㅇㄹㅎㅗㅓㅏㅣ;&apos;</translation>
    </message>
    <message>
        <source>zxcvbnm,.  </source>
        <translation>ㅋㅌㅊㅍㅠㅜㅡ,.  </translation>
    </message>
    <message>
        <source>QWERTYUIOP{}</source>
        <translation>ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ{}</translation>
    </message>
    <message>
        <source>ASDFGHJKL:&quot;</source>
        <translation>ㄶㄺㄻㄼㄾㅗㅓㅏㅣ:&quot;</translation>
    </message>
    <message>
        <source>ZXCVBNM&lt;&gt;  </source>
        <translation>ㅋㅌㅊㅍㅠㅜㅡ&lt;&gt;  </translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>No translations are installed.</source>
        <translation>설치된 번역이 없습니다.</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>Load the oven</source>
        <translation>오븐에 넣기</translation>
    </message>
    <message>
        <source>Open the door, put the food in and close the door: cooking starts then.</source>
        <translation>도어를 열고 음식을 넣은 후 도어를 닫으면 조리가 시작됩니다.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>지금 시작</translation>
    </message>
</context>
<context>
    <name>LogbookPage</name>
    <message>
        <source>Export log file successful</source>
        <translation>로그 파일 내보내기 완료</translation>
    </message>
    <message>
        <source>Export log file failed</source>
        <translation>로그 파일 내보내기 실패</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>로그북</translation>
    </message>
    <message>
        <source>No USB stick found. Insert one to take the logs.</source>
        <translation>USB 메모리가 없습니다. 로그를 저장할 USB 메모리를 꽂으십시오.</translation>
    </message>
    <message>
        <source>The logs are written to the USB stick.</source>
        <translation>로그를 USB 메모리에 저장합니다.</translation>
    </message>
    <message>
        <source>HACCP</source>
        <translation>HACCP</translation>
    </message>
    <message>
        <source>Export HACCP successful</source>
        <translation>HACCP 내보내기 완료</translation>
    </message>
    <message>
        <source>Export HACCP failed</source>
        <translation>HACCP 내보내기 실패</translation>
    </message>
    <message>
        <source>There is no error log to export.</source>
        <translation>내보낼 오류 로그가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Resuming... Please Wait</source>
        <translation>재개 중... 잠시 기다리십시오</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>코드가 틀렸습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>This code does not open this screen.</source>
        <translation>이 코드로는 이 화면을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Save a picture of this screen to the USB stick?</source>
        <translation>이 화면을 USB 메모리에 사진으로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>조리</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>자동 조리</translation>
    </message>
    <message>
        <source>Cookbook</source>
        <translation>레시피북</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>세척</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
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
        <translation>레시피 편집기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>메시지, %2단계 중 %1단계</translation>
    </message>
    <message>
        <source>This is the last step: Stop ends the cooking.</source>
        <translation>마지막 단계입니다. 정지를 누르면 조리가 끝납니다.</translation>
    </message>
    <message>
        <source>The oven waits until you go on.</source>
        <translation>계속할 때까지 오븐이 대기합니다.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>ModelIdPage</name>
    <message>
        <source>Model ids</source>
        <translation>모델 ID</translation>
    </message>
    <message>
        <source>No recipe</source>
        <translation>레시피 없음</translation>
    </message>
    <message>
        <source>No model ids are known yet.</source>
        <translation>아직 알려진 모델 ID가 없습니다.</translation>
    </message>
</context>
<context>
    <name>MoviesPage</name>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>There are no videos on the panel.</source>
        <translation>패널에 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Really Delete Movie?</source>
        <translation>동영상을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NameAndImageSelection</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>NewProgramDialog</name>
    <message>
        <source>New program</source>
        <translation>새 프로그램</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Name of the program</source>
        <translation>프로그램 이름</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>From %1 to %2</source>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>기본값: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OpenDoorDialog</name>
    <message>
        <source>Please close the door</source>
        <translation>도어를 닫으십시오</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>도어를 여십시오</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>OperatingSettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>운전 설정</translation>
    </message>
    <message>
        <source>There are no operating settings for your access level.</source>
        <translation>현재 접근 권한으로 볼 수 있는 운전 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>조리</translation>
    </message>
    <message>
        <source>Cooldown / Preheat</source>
        <translation>냉각 / 예열</translation>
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
        <translation>재가열</translation>
    </message>
    <message>
        <source>Sprindo</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Automated Cooking</source>
        <translation>자동 조리</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>수처리</translation>
    </message>
    <message>
        <source>Steam Generation</source>
        <translation>스팀 발생</translation>
    </message>
    <message>
        <source>Collector Box</source>
        <translation>집수조</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>온도 제어</translation>
    </message>
    <message>
        <source>Food Safety</source>
        <translation>식품 안전</translation>
    </message>
    <message>
        <source>Core Temperatute Probe</source>
        <translation>중심 온도 프로브</translation>
    </message>
    <message>
        <source>Aux Fan</source>
        <translation>보조 팬</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Extraction Hood</source>
        <translation>후드</translation>
    </message>
    <message>
        <source>Vapor Condensation</source>
        <translation>증기 응축</translation>
    </message>
    <message>
        <source>Grease Separation</source>
        <translation>기름 분리</translation>
    </message>
    <message>
        <source>Signal Tower</source>
        <translation>신호등</translation>
    </message>
    <message>
        <source>Steam Protect</source>
        <translation>스팀 보호</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>시스템 구성</translation>
    </message>
    <message>
        <source>Gas Burner</source>
        <translation>가스 버너</translation>
    </message>
    <message>
        <source>Gas Settings</source>
        <translation>가스 설정</translation>
    </message>
    <message>
        <source>Heat Sink</source>
        <translation>방열판</translation>
    </message>
    <message>
        <source>Skyvantor</source>
        <translation>Skyvantor</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>화면</translation>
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
        <translation>훈연 히터</translation>
    </message>
    <message>
        <source>BurnerFan</source>
        <translation>버너 팬</translation>
    </message>
    <message>
        <source>Reserved1</source>
        <translation>예약 1</translation>
    </message>
    <message>
        <source>DehumidificationFlap</source>
        <translation>제습 댐퍼</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>응축기 급수 밸브</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>보일러 급수 밸브</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>워터 분사</translation>
    </message>
    <message>
        <source>Reserved2</source>
        <translation>예약 2</translation>
    </message>
    <message>
        <source>Spare1</source>
        <translation>예비 1</translation>
    </message>
    <message>
        <source>Spare2</source>
        <translation>예비 2</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>중화제 펌프</translation>
    </message>
    <message>
        <source>DetergentPump</source>
        <translation>세제 펌프</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>순환 펌프</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>헹굼 펌프</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>배수 펌프</translation>
    </message>
    <message>
        <source>ExtractionHoodLow</source>
        <translation>후드 약</translation>
    </message>
    <message>
        <source>ExtractionHoodHigh</source>
        <translation>후드 강</translation>
    </message>
    <message>
        <source>SignalTowerGreen</source>
        <translation>신호등 초록</translation>
    </message>
    <message>
        <source>SignalTowerYellow</source>
        <translation>신호등 노랑</translation>
    </message>
    <message>
        <source>SignalTowerRed</source>
        <translation>신호등 빨강</translation>
    </message>
    <message>
        <source>SignalTowerBuzzer</source>
        <translation>신호등 부저</translation>
    </message>
    <message>
        <source>Spare24V1</source>
        <translation>예비 24V 1</translation>
    </message>
    <message>
        <source>Spare24V2</source>
        <translation>예비 24V 2</translation>
    </message>
    <message>
        <source>OvenHeatSink</source>
        <translation>오븐 방열판</translation>
    </message>
    <message>
        <source>BoilerHeatSink</source>
        <translation>보일러 방열판</translation>
    </message>
    <message>
        <source>CoolingFans</source>
        <translation>냉각 팬</translation>
    </message>
    <message>
        <source>DoorMechanism</source>
        <translation>도어 장치</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>열풍 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>열풍 2</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>보일러 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>보일러 2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>출력</translation>
    </message>
</context>
<context>
    <name>OvenConfigModel</name>
    <message>
        <source>ERDGAS G20 20MBAR NGN 1000PA</source>
        <translation>천연가스 G20 20MBAR NGN 1000PA</translation>
    </message>
    <message>
        <source>ERDGAS G25 25MBAR</source>
        <translation>천연가스 G25 25MBAR</translation>
    </message>
    <message>
        <source>FLUESSIGGAS 50MBAR</source>
        <translation>액화가스 50MBAR</translation>
    </message>
    <message>
        <source>LPG 29 37 50MBAR</source>
        <translation>LPG 29 37 50MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS 17MBAR</source>
        <translation>천연가스 17MBAR</translation>
    </message>
    <message>
        <source>PROPANE LPGE 27MBAR</source>
        <translation>프로판 LPGE 27MBAR</translation>
    </message>
    <message>
        <source>NATURAL GAS NGN 1000PA</source>
        <translation>천연가스 NGN 1000PA</translation>
    </message>
    <message>
        <source>PROPANE LPGX 2750PA</source>
        <translation>프로판 LPGX 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS 13A 1960PA</source>
        <translation>천연가스 13A 1960PA</translation>
    </message>
    <message>
        <source>PROPANE LPGP 2750PA</source>
        <translation>프로판 LPGP 2750PA</translation>
    </message>
    <message>
        <source>NATURAL GAS KOREA</source>
        <translation>LNG 한국</translation>
    </message>
    <message>
        <source>PROPANE KOREA</source>
        <translation>프로판 한국</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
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
        <translation>오븐 구성</translation>
    </message>
    <message>
        <source>Oven size</source>
        <translation>오븐 크기</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>가열 방식</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>가스</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>전기</translation>
    </message>
    <message>
        <source>Steam generation</source>
        <translation>스팀 발생</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>보일러</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>워터 분사</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>훈연기</translation>
    </message>
    <message>
        <source>Basic variant</source>
        <translation>기본형</translation>
    </message>
    <message>
        <source>Compact edition</source>
        <translation>컴팩트형</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>선반 수</translation>
    </message>
</context>
<context>
    <name>OvenUseNotices</name>
    <message>
        <source>A cleaning is running. You can cook once it has ended.</source>
        <translation>세척이 진행 중입니다. 세척이 끝난 후에 조리할 수 있습니다.</translation>
    </message>
    <message>
        <source>A cooking is running. End it before you start a cleaning.</source>
        <translation>조리가 진행 중입니다. 세척을 시작하려면 먼저 조리를 끝내십시오.</translation>
    </message>
    <message>
        <source>The cleaning has ended. Confirm its end, then you can cook.</source>
        <translation>세척이 끝났습니다. 세척 종료를 확인한 후에 조리할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PanelDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PasswordInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reenter Password</source>
        <translation>비밀번호 다시 입력</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>코드가 틀렸습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The codes differ. Enter the new code again.</source>
        <translation>코드가 일치하지 않습니다. 새 코드를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The code could not be changed.</source>
        <translation>코드를 변경하지 못했습니다.</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>접근 코드</translation>
    </message>
    <message>
        <source>Enter the current manager code.</source>
        <translation>현재 관리자 코드를 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter the new manager code. Leave it empty to use no code.</source>
        <translation>새 관리자 코드를 입력하십시오. 코드를 쓰지 않으려면 비워 두십시오.</translation>
    </message>
    <message>
        <source>Enter the new manager code again.</source>
        <translation>새 관리자 코드를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The manager code has been removed.</source>
        <translation>관리자 코드를 삭제했습니다.</translation>
    </message>
    <message>
        <source>The manager code has been changed.</source>
        <translation>관리자 코드를 변경했습니다.</translation>
    </message>
    <message>
        <source>Current code</source>
        <translation>현재 코드</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>새 코드</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>PlenvariumViewController</name>
    <message>
        <source>Cookbook (*%1)</source>
        <translation>레시피북 (*%1)</translation>
    </message>
    <message>
        <source>Protected Cookbook (*%1)</source>
        <translation>보호된 레시피북 (*%1)</translation>
    </message>
    <message>
        <source>morvaKey Cookbook (*%1)</source>
        <translation>morvaKey 레시피북 (*%1)</translation>
    </message>
    <message>
        <source>CSV (*%1)</source>
        <translation>CSV (*%1)</translation>
    </message>
    <message>
        <source>Open Cookbook</source>
        <translation>레시피북 열기</translation>
    </message>
    <message>
        <source>The cookbook &quot;%1&quot; could not be opened.</source>
        <translation>레시피북 &quot;%1&quot;을(를) 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Save Cookbook</source>
        <translation>레시피북 저장</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The cookbook could not be saved as &quot;%1&quot;.</source>
        <translation>레시피북을 &quot;%1&quot;(으)로 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</source>
        <translation>이미지 파일 (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be read.</source>
        <translation>사진 &quot;%1&quot;을(를) 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>PrestepPanel</name>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>예열 중</translation>
    </message>
    <message>
        <source>The cabinet has reached %1 and holds it until the oven is loaded.</source>
        <translation>조리실이 %1에 도달했으며 음식을 넣을 때까지 유지합니다.</translation>
    </message>
    <message>
        <source>The cabinet cools down to %1. Keep the door open.</source>
        <translation>조리실을 %1까지 냉각합니다. 도어를 열어 두십시오.</translation>
    </message>
    <message>
        <source>The cabinet heats up to %1. Keep the door closed.</source>
        <translation>조리실을 %1까지 가열합니다. 도어를 닫아 두십시오.</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>조리실</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>보온</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Hold for</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source>Skip the cool-down</source>
        <translation>냉각 건너뛰기</translation>
    </message>
    <message>
        <source>Skip the preheat</source>
        <translation>예열 건너뛰기</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>Forced rinse</source>
        <translation>강제 헹굼</translation>
    </message>
    <message>
        <source>Cooling down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Cleaning finished</source>
        <translation>세척 완료</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>세척 중</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Detergent is being rinsed out of the cooking chamber. This cannot be stopped.</source>
        <translation>조리실의 세제를 헹궈 내는 중입니다. 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Leave the door open until the oven has cooled down.</source>
        <translation>오븐이 식을 때까지 도어를 열어 두십시오.</translation>
    </message>
    <message>
        <source>This part of the cleaning cannot be stopped.</source>
        <translation>세척의 이 단계는 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>This screen stays until the cleaning allows leaving it.</source>
        <translation>세척이 허용할 때까지 이 화면이 유지됩니다.</translation>
    </message>
    <message>
        <source>Message, step %1 of %2</source>
        <translation>메시지, %2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Retherming, step %1 of %2</source>
        <translation>재가열, %2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Cooking, step %1 of %2</source>
        <translation>조리, %2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>중심 온도</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>정지할 때까지</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>조리실</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>이 단계</translation>
    </message>
    <message>
        <source>Change this step</source>
        <translation>이 단계 변경</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>The oven has not shown the stop yet. The panel keeps telling it to stop.</source>
        <translation>오븐이 아직 중지를 표시하지 않았습니다. 패널이 계속 중지를 알립니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough water</source>
        <translation>물 부족</translation>
    </message>
    <message>
        <source>Boiler calcification error</source>
        <translation>보일러 석회 침착 오류</translation>
    </message>
    <message>
        <source>Temp. Electrical area too high</source>
        <translation>전장부 온도 과다</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>팬 오류</translation>
    </message>
    <message>
        <source>Burners not powered, Burner relay is off</source>
        <translation>버너 전원 없음, 버너 릴레이 꺼짐</translation>
    </message>
    <message>
        <source>Gas error</source>
        <translation>가스 오류</translation>
    </message>
    <message>
        <source>Water Treatment Error</source>
        <translation>수처리 오류</translation>
    </message>
    <message>
        <source>Oven sensor failure</source>
        <translation>조리실 센서 고장</translation>
    </message>
    <message>
        <source>CTC error</source>
        <translation>중심 온도 프로브 오류</translation>
    </message>
    <message>
        <source>Boiler sensor error</source>
        <translation>보일러 센서 오류</translation>
    </message>
    <message>
        <source>Boiler sensor overtemperature</source>
        <translation>보일러 센서 과열</translation>
    </message>
    <message>
        <source>Bypass sensor error</source>
        <translation>바이패스 센서 오류</translation>
    </message>
    <message>
        <source>Bypass sensor overtemperature</source>
        <translation>바이패스 센서 과열</translation>
    </message>
    <message>
        <source>collector box sensor error</source>
        <translation>집수조 센서 오류</translation>
    </message>
    <message>
        <source>collector box sensor overtemperature</source>
        <translation>집수조 센서 과열</translation>
    </message>
    <message>
        <source>STP boiler error</source>
        <translation>보일러 안전 온도 제한기 오류</translation>
    </message>
    <message>
        <source>STP boiler overtemperature</source>
        <translation>보일러 안전 온도 제한기 과열</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor Error</source>
        <translation>증기 저감 센서 오류</translation>
    </message>
    <message>
        <source>Vapor Reduction Sensor over temperature</source>
        <translation>증기 저감 센서 과열</translation>
    </message>
    <message>
        <source>No temperature decrease</source>
        <translation>온도가 내려가지 않음</translation>
    </message>
    <message>
        <source>Convection heat sink probe error</source>
        <translation>열풍 방열판 센서 오류</translation>
    </message>
    <message>
        <source>Convection heat sink overtemperature</source>
        <translation>열풍 방열판 과열</translation>
    </message>
    <message>
        <source>Boiler heat sink probe error</source>
        <translation>보일러 방열판 센서 오류</translation>
    </message>
    <message>
        <source>Boiler heat sink overtemperature</source>
        <translation>보일러 방열판 과열</translation>
    </message>
    <message>
        <source>Drain Temp. Sensor error</source>
        <translation>배수 온도 센서 오류</translation>
    </message>
    <message>
        <source>Overtemperature drain</source>
        <translation>배수 과열</translation>
    </message>
    <message>
        <source>Safety Temp Limiter has tripped</source>
        <translation>안전 온도 제한기 작동</translation>
    </message>
    <message>
        <source>Boiler heating error</source>
        <translation>보일러 가열 오류</translation>
    </message>
    <message>
        <source>Boiler pump error</source>
        <translation>보일러 펌프 오류</translation>
    </message>
    <message>
        <source>Drain pump error</source>
        <translation>배수 펌프 오류</translation>
    </message>
    <message>
        <source>Detergent pump error</source>
        <translation>세제 펌프 오류</translation>
    </message>
    <message>
        <source>Neutralizer pump error</source>
        <translation>중화제 펌프 오류</translation>
    </message>
    <message>
        <source>Circulation pump error</source>
        <translation>순환 펌프 오류</translation>
    </message>
    <message>
        <source>Cleaning: Steam error</source>
        <translation>세척: 스팀 오류</translation>
    </message>
    <message>
        <source>Cleaning: pressure switch error</source>
        <translation>세척: 압력 스위치 오류</translation>
    </message>
    <message>
        <source>Pressure switch error</source>
        <translation>압력 스위치 오류</translation>
    </message>
    <message>
        <source>Main Contactor error</source>
        <translation>메인 접촉기 오류</translation>
    </message>
    <message>
        <source>Door contact error</source>
        <translation>도어 접점 오류</translation>
    </message>
    <message>
        <source>Grease separator malfunction (floater switch)</source>
        <translation>기름 분리기 고장(플로트 스위치)</translation>
    </message>
    <message>
        <source>Grease separator malfunction (grease pump)</source>
        <translation>기름 분리기 고장(기름 펌프)</translation>
    </message>
    <message>
        <source>ID error</source>
        <translation>ID 오류</translation>
    </message>
    <message>
        <source>Cooking mode error</source>
        <translation>조리 모드 오류</translation>
    </message>
    <message>
        <source>PM Error</source>
        <translation>PM 오류</translation>
    </message>
    <message>
        <source>PM Error configuration</source>
        <translation>PM 오류: 구성</translation>
    </message>
    <message>
        <source>PM Error tunables</source>
        <translation>PM 오류: 조정 파라미터</translation>
    </message>
    <message>
        <source>FRAM Error</source>
        <translation>FRAM 오류</translation>
    </message>
    <message>
        <source>FRAM error configuration</source>
        <translation>FRAM 오류: 구성</translation>
    </message>
    <message>
        <source>FRAM error tunables</source>
        <translation>FRAM 오류: 조정 파라미터</translation>
    </message>
    <message>
        <source>PM Error statistics</source>
        <translation>PM 오류: 통계</translation>
    </message>
    <message>
        <source>FRAM error statistics</source>
        <translation>FRAM 오류: 통계</translation>
    </message>
    <message>
        <source>PM Timeout</source>
        <translation>PM 시간 초과</translation>
    </message>
    <message>
        <source>FRAM Timeout</source>
        <translation>FRAM 시간 초과</translation>
    </message>
    <message>
        <source>PM Error App Info</source>
        <translation>PM 오류: 앱 정보</translation>
    </message>
    <message>
        <source>FRAM Error App Info</source>
        <translation>FRAM 오류: 앱 정보</translation>
    </message>
    <message>
        <source>SD Init error</source>
        <translation>SD 초기화 오류</translation>
    </message>
    <message>
        <source>SD bad sector read error</source>
        <translation>SD 불량 섹터 읽기 오류</translation>
    </message>
    <message>
        <source>SD bad partition</source>
        <translation>SD 파티션 불량</translation>
    </message>
    <message>
        <source>SD not formatted</source>
        <translation>SD 포맷 안 됨</translation>
    </message>
    <message>
        <source>SD FAT32 error</source>
        <translation>SD FAT32 오류</translation>
    </message>
    <message>
        <source>SD bad cache read</source>
        <translation>SD 캐시 읽기 오류</translation>
    </message>
    <message>
        <source>SD write error</source>
        <translation>SD 쓰기 오류</translation>
    </message>
    <message>
        <source>SD size not supported</source>
        <translation>지원하지 않는 SD 용량</translation>
    </message>
    <message>
        <source>SD too many files open</source>
        <translation>SD 열린 파일 과다</translation>
    </message>
    <message>
        <source>SD invalid filename</source>
        <translation>SD 잘못된 파일 이름</translation>
    </message>
    <message>
        <source>SD invalid argument</source>
        <translation>SD 잘못된 인수</translation>
    </message>
    <message>
        <source>SD file not found</source>
        <translation>SD 파일 없음</translation>
    </message>
    <message>
        <source>SD read only</source>
        <translation>SD 읽기 전용</translation>
    </message>
    <message>
        <source>SD disk full</source>
        <translation>SD 용량 부족</translation>
    </message>
    <message>
        <source>SD erase fail</source>
        <translation>SD 지우기 실패</translation>
    </message>
    <message>
        <source>IO Error</source>
        <translation>입출력 오류</translation>
    </message>
    <message>
        <source>System health check error</source>
        <translation>시스템 점검 오류</translation>
    </message>
    <message>
        <source>Communication lost</source>
        <translation>통신 끊김</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>초기화 오류</translation>
    </message>
    <message>
        <source>UI&lt;--&gt;SIB mismatch error</source>
        <translation>UI&lt;--&gt;SIB 불일치 오류</translation>
    </message>
    <message>
        <source>Output components mismatch error</source>
        <translation>출력 부품 불일치 오류</translation>
    </message>
    <message>
        <source>Added for demo purposes only</source>
        <translation>시연용으로만 추가됨</translation>
    </message>
    <message>
        <source>Lumivector Module Overtemperature</source>
        <translation>Lumivector 모듈 과열</translation>
    </message>
    <message>
        <source>Lumivector Brightness Problem</source>
        <translation>Lumivector 밝기 문제</translation>
    </message>
    <message>
        <source>Lumivector Camera Sharpness Problem</source>
        <translation>Lumivector 카메라 선명도 문제</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 1 Error</source>
        <translation>Lumivector 거리 센서 1 오류</translation>
    </message>
    <message>
        <source>Lumivector Distance Sensor 2 Error</source>
        <translation>Lumivector 거리 센서 2 오류</translation>
    </message>
    <message>
        <source>Lumivector Camera Overtemperature</source>
        <translation>Lumivector 카메라 과열</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; Lumivector</source>
        <translation>통신 오류 TavelGrip &lt;-&gt; Lumivector</translation>
    </message>
    <message>
        <source>Communication Error TavelGrip &lt;-&gt; www</source>
        <translation>통신 오류 TavelGrip &lt;-&gt; www</translation>
    </message>
    <message>
        <source>Communication Error Lumivector &lt;-&gt; www</source>
        <translation>통신 오류 Lumivector &lt;-&gt; www</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Reminders on</source>
        <translation>알림 켜짐</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>알림 꺼짐</translation>
    </message>
    <message>
        <source>Touch to switch.</source>
        <translation>눌러서 전환합니다.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Reminders from</source>
        <translation>알림 시작</translation>
    </message>
    <message>
        <source>Cleaning due at</source>
        <translation>세척 예정 시각</translation>
    </message>
    <message>
        <source>The due time is not after the first reminder: only the final warning comes.</source>
        <translation>예정 시각이 첫 알림보다 늦지 않아 마지막 경고만 표시됩니다.</translation>
    </message>
    <message>
        <source>Remind every</source>
        <translation>알림 간격</translation>
    </message>
</context>
<context>
    <name>ScheduledCleaningDialog</name>
    <message>
        <source>Scheduled cleaning</source>
        <translation>예약 세척</translation>
    </message>
    <message>
        <source>Scheduled for %1</source>
        <translation>%1 예정</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>Input/Output</source>
        <translation>입출력</translation>
    </message>
    <message>
        <source>Switch outputs and fans, read inputs and temperatures, flush the boiler</source>
        <translation>출력과 팬 작동, 입력과 온도 확인, 보일러 플러싱</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>시각 진단</translation>
    </message>
    <message>
        <source>The oven&apos;s scheme, live, with outputs run while held</source>
        <translation>오븐 구성도를 실시간으로 표시, 누르고 있는 동안 출력 작동</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>팬 상태</translation>
    </message>
    <message>
        <source>Status words of the two chamber fan drives</source>
        <translation>조리실 팬 구동기 2대의 상태 워드</translation>
    </message>
    <message>
        <source>Steam Burner</source>
        <translation>스팀 버너</translation>
    </message>
    <message>
        <source>Status words of the gas burner of the steam generator</source>
        <translation>스팀 발생기 가스 버너의 상태 워드</translation>
    </message>
    <message>
        <source>Convection Burner 1</source>
        <translation>열풍 버너 1</translation>
    </message>
    <message>
        <source>Status words of the first convection gas burner</source>
        <translation>첫 번째 열풍 가스 버너의 상태 워드</translation>
    </message>
    <message>
        <source>Convection Burner 2</source>
        <translation>열풍 버너 2</translation>
    </message>
    <message>
        <source>Status words of the second convection gas burner</source>
        <translation>두 번째 열풍 가스 버너의 상태 워드</translation>
    </message>
    <message>
        <source>Finalcheck Lumivector</source>
        <translation>Lumivector 최종 검사</translation>
    </message>
    <message>
        <source>End-of-line check of the camera module</source>
        <translation>카메라 모듈 출하 검사</translation>
    </message>
    <message>
        <source>Oven configuration</source>
        <translation>오븐 구성</translation>
    </message>
    <message>
        <source>Model, equipment and options of this oven</source>
        <translation>이 오븐의 모델, 장비와 옵션</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>시스템 구성</translation>
    </message>
    <message>
        <source>Every configuration word and flag of the control board</source>
        <translation>제어 보드의 모든 구성 워드와 플래그</translation>
    </message>
    <message>
        <source>Tunable parameters</source>
        <translation>조정 파라미터</translation>
    </message>
    <message>
        <source>Limits and settings of the control board</source>
        <translation>제어 보드의 한계값과 설정</translation>
    </message>
    <message>
        <source>Sensor read-out</source>
        <translation>센서 판독</translation>
    </message>
    <message>
        <source>Live inputs, temperatures and outputs</source>
        <translation>입력, 온도, 출력 실시간 표시</translation>
    </message>
    <message>
        <source>Reset Tunable Parameters</source>
        <translation>조정 파라미터 초기화</translation>
    </message>
    <message>
        <source>Set every tunable parameter of the control board to its default</source>
        <translation>제어 보드의 모든 조정 파라미터를 기본값으로 설정</translation>
    </message>
    <message>
        <source>All tunable parameters of the control board are set to their defaults. The values set now are lost.</source>
        <translation>제어 보드의 모든 조정 파라미터를 기본값으로 되돌립니다. 현재 설정값은 사라집니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Resetting Tunable Parameters to Defaults</source>
        <translation>조정 파라미터를 기본값으로 초기화하는 중</translation>
    </message>
</context>
<context>
    <name>ServiceViewController</name>
    <message>
        <source>Oven Temperature too high!</source>
        <translation>오븐 온도가 너무 높습니다!</translation>
    </message>
</context>
<context>
    <name>SettingsList</name>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>That is not a number. The setting keeps its value.</source>
        <translation>숫자가 아닙니다. 설정값은 그대로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>SettingsListPage</name>
    <message>
        <source>There are no settings here for your access level.</source>
        <translation>현재 접근 권한으로 볼 수 있는 설정이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Operating settings</source>
        <translation>운전 설정</translation>
    </message>
    <message>
        <source>Cooking, preheat, quick start, steam, fans and the other settings of the oven</source>
        <translation>조리, 예열, 빠른 시작, 스팀, 팬 등 오븐의 설정</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Alarm sounds, their volume and how long they play</source>
        <translation>알림음, 음량과 재생 시간</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Play or delete the videos on the panel</source>
        <translation>패널의 동영상 재생 또는 삭제</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>세척</translation>
    </message>
    <message>
        <source>The programs and extras the cleaning screen offers</source>
        <translation>세척 화면에 표시할 프로그램과 추가 기능</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>접근 코드</translation>
    </message>
    <message>
        <source>Set, change or remove the kitchen manager&apos;s code</source>
        <translation>주방 관리자 코드 설정, 변경 또는 삭제</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The language of the panel</source>
        <translation>패널 표시 언어</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜와 시간</translation>
    </message>
    <message>
        <source>Set the clock, 24 or 12 hours</source>
        <translation>시계 설정, 24시간제 또는 12시간제</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Where the oven is, for its local time</source>
        <translation>현지 시간을 위한 오븐 설치 위치</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Cable network: automatic or fixed address</source>
        <translation>유선 네트워크: 자동 또는 고정 주소</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on or off, join a network</source>
        <translation>Wi-Fi 켜기/끄기, 네트워크 연결</translation>
    </message>
    <message>
        <source>Cookbooks</source>
        <translation>레시피북</translation>
    </message>
    <message>
        <source>Use, create or delete a cookbook file</source>
        <translation>레시피북 파일 사용, 만들기 또는 삭제</translation>
    </message>
    <message>
        <source>Model ids</source>
        <translation>모델 ID</translation>
    </message>
    <message>
        <source>Which recipe answers to which model id</source>
        <translation>모델 ID별 레시피 지정</translation>
    </message>
    <message>
        <source>Cookbook import</source>
        <translation>레시피북 가져오기</translation>
    </message>
    <message>
        <source>Add a cookbook from the USB stick, use it or merge it</source>
        <translation>USB 메모리에서 레시피북 추가, 사용 또는 병합</translation>
    </message>
    <message>
        <source>Cookbook export</source>
        <translation>레시피북 내보내기</translation>
    </message>
    <message>
        <source>Copy the cookbook in use or a stored one to the USB stick</source>
        <translation>사용 중이거나 저장된 레시피북을 USB 메모리에 복사</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>로그북</translation>
    </message>
    <message>
        <source>HACCP records and the error log to the USB stick</source>
        <translation>HACCP 기록과 오류 로그를 USB 메모리로</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Versions of the software on this oven</source>
        <translation>이 오븐의 소프트웨어 버전</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>For service technicians: oven configuration, tunable parameters, sensors</source>
        <translation>서비스 기술자용: 오븐 구성, 조정 파라미터, 센서</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>화면 설정</translation>
    </message>
    <message>
        <source>How the panel shows its buttons</source>
        <translation>패널의 버튼 표시 방식</translation>
    </message>
</context>
<context>
    <name>ShelfList</name>
    <message>
        <source>Free</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Load now</source>
        <translation>지금 넣기</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>조리 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Done: take it out</source>
        <translation>완료: 꺼내기</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>맞지 않음</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>재개 중</translation>
    </message>
</context>
<context>
    <name>ShutdownPage</name>
    <message>
        <source>The oven is shutting down</source>
        <translation>오븐을 종료하는 중입니다</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다리십시오.</translation>
    </message>
</context>
<context>
    <name>SmokerBoxPanel</name>
    <message>
        <source>Take the smoker box out</source>
        <translation>훈연 박스를 꺼내십시오</translation>
    </message>
    <message>
        <source>Put the smoker box in</source>
        <translation>훈연 박스를 넣으십시오</translation>
    </message>
    <message>
        <source>The smoker recipe has ended. Take the smoker box out of the oven.</source>
        <translation>훈연 레시피가 끝났습니다. 오븐에서 훈연 박스를 꺼내십시오.</translation>
    </message>
    <message>
        <source>This recipe smokes. Fill the smoker box and put it into the oven.</source>
        <translation>훈연 레시피입니다. 훈연 박스를 채워 오븐에 넣으십시오.</translation>
    </message>
    <message>
        <source>The box is out</source>
        <translation>박스를 꺼냈음</translation>
    </message>
    <message>
        <source>The box is in</source>
        <translation>박스를 넣었음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SoundSettingsPage</name>
    <message>
        <source>Prompt</source>
        <translation>안내음</translation>
    </message>
    <message>
        <source>ErrorSound</source>
        <translation>오류음</translation>
    </message>
    <message>
        <source>Open door during cooking</source>
        <translation>조리 중 도어 열림</translation>
    </message>
    <message>
        <source>Open door during cleaning</source>
        <translation>세척 중 도어 열림</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Plays for</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>until confirmed</source>
        <translation>확인할 때까지</translation>
    </message>
    <message>
        <source>Sound files: touch one to use it for &quot;%1&quot;.</source>
        <translation>소리 파일: &quot;%1&quot;에 사용할 파일을 누르십시오.</translation>
    </message>
    <message>
        <source>There are no sound files on the panel.</source>
        <translation>패널에 소리 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SpecialPanel</name>
    <message>
        <source>Water flush</source>
        <translation>물 헹굼</translation>
    </message>
    <message>
        <source>Rinses the cooking chamber with water.</source>
        <translation>물로 조리실을 헹굽니다.</translation>
    </message>
    <message>
        <source>Multi-dose cleaning</source>
        <translation>다회 투입 세척</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, several doses.</source>
        <translation>세제와 케어제를 여러 번 투입하도록 안내합니다.</translation>
    </message>
    <message>
        <source>Single-dose cleaning</source>
        <translation>1회 투입 세척</translation>
    </message>
    <message>
        <source>Asks for detergent and care agent, one dose each.</source>
        <translation>세제와 케어제를 각각 한 번 투입하도록 안내합니다.</translation>
    </message>
    <message>
        <source>Semi-automatic cleaning</source>
        <translation>반자동 세척</translation>
    </message>
    <message>
        <source>Asks for detergent flasks and descaler on the way.</source>
        <translation>진행 중에 세제 용기와 스케일 제거제를 요청합니다.</translation>
    </message>
    <message>
        <source>Keep as my program</source>
        <translation>내 프로그램으로 저장</translation>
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
        <translation>반자동</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>This oven has no semi-automatic programs.</source>
        <translation>이 오븐에는 반자동 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Choose a cleaning, Flush or Express on the Automatic tab.</source>
        <translation>자동 탭에서 세척, 헹굼 또는 급속을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedPage</name>
    <message>
        <source>Change the recipe</source>
        <translation>레시피 변경</translation>
    </message>
    <message>
        <source>Automated cooking</source>
        <translation>자동 조리</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>선택됨: %1</translation>
    </message>
    <message>
        <source>Touch the recipe that is on this shelf.</source>
        <translation>이 선반에 있는 음식의 레시피를 누르십시오.</translation>
    </message>
    <message>
        <source>No recipe can go in the oven now.</source>
        <translation>지금은 넣을 수 있는 레시피가 없습니다.</translation>
    </message>
    <message>
        <source>Leave the shelf empty</source>
        <translation>선반 비워 두기</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>중심 %1</translation>
    </message>
    <message>
        <source>Put the food on the shelves shown, then close the door.</source>
        <translation>표시된 선반에 음식을 넣은 후 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>Change a shelf&apos;s recipe if it was not recognised right.</source>
        <translation>잘못 인식된 선반은 레시피를 변경하십시오.</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>오븐 가열 중</translation>
    </message>
    <message>
        <source>Ready to load</source>
        <translation>넣을 준비 완료</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>넣지 마십시오</translation>
    </message>
    <message>
        <source>Load the oven</source>
        <translation>오븐에 넣기</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>도어를 닫으십시오</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>오븐 대기 중</translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>The oven heats up to its holding temperature. Loading follows when it is reached.</source>
        <translation>오븐이 보온 온도까지 가열합니다. 온도에 도달하면 음식을 넣습니다.</translation>
    </message>
    <message>
        <source>Open the door and put the food in: it is recognised on its shelf.</source>
        <translation>도어를 열고 음식을 넣으십시오. 선반에서 음식을 인식합니다.</translation>
    </message>
    <message>
        <source>The oven is not ready for this food now. Close the door.</source>
        <translation>지금은 이 음식을 조리할 수 없습니다. 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>Put the food on a shelf; cooking starts when the door closes.</source>
        <translation>음식을 선반에 넣으십시오. 도어를 닫으면 조리가 시작됩니다.</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>도어를 닫으면 오븐이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>보온이 꺼져 있습니다. 화면을 누르면 다시 가열합니다.</translation>
    </message>
    <message>
        <source>Open the door and take out the finished food.</source>
        <translation>도어를 열고 완성된 음식을 꺼내십시오.</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>가열</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recipe not allowed</source>
        <translation>허용되지 않는 레시피</translation>
    </message>
    <message>
        <source>%1 cannot cook together with the food in the oven. Take it out again.</source>
        <translation>%1은(는) 오븐 안의 음식과 함께 조리할 수 없습니다. 다시 꺼내십시오.</translation>
    </message>
    <message>
        <source>This food cannot cook together with the food in the oven. Take it out again.</source>
        <translation>이 음식은 오븐 안의 음식과 함께 조리할 수 없습니다. 다시 꺼내십시오.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>주의:</translation>
    </message>
    <message>
        <source>Automated cooking is not available</source>
        <translation>자동 조리를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Continuing with quick start</source>
        <translation>빠른 시작으로 계속합니다</translation>
    </message>
    <message>
        <source>Automated cooking cannot start now</source>
        <translation>지금은 자동 조리를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Really Remove Running Recipe?</source>
        <translation>진행 중인 레시피를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>This question closes in %1 s.</source>
        <translation>이 질문은 %1초 후에 닫힙니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Really Stop Tray %1?</source>
        <translation>%1번 선반을 정지하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Stop automated cooking?</source>
        <translation>자동 조리를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>조리 중인 선반이 정지되고 비워집니다.</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>조리 계속</translation>
    </message>
</context>
<context>
    <name>SprindoAutomatedViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>조리가 진행 중입니다. 빠른 시작을 사용하려면 먼저 조리를 정지하십시오.</translation>
    </message>
</context>
<context>
    <name>SprindoPage</name>
    <message>
        <source>Load the shelves you chose, then close the door.</source>
        <translation>선택한 선반에 음식을 넣은 후 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>The cookbook has no product groups.</source>
        <translation>레시피북에 제품 그룹이 없습니다.</translation>
    </message>
    <message>
        <source>No recipe of this group can go in the oven now.</source>
        <translation>지금은 이 그룹의 레시피를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>Core %1</source>
        <translation>중심 %1</translation>
    </message>
    <message>
        <source>Ready! Open the door and take out the finished shelves.</source>
        <translation>완료! 도어를 열고 완성된 선반의 음식을 꺼내십시오.</translation>
    </message>
    <message>
        <source>Touch a shelf to take its food off.</source>
        <translation>음식을 꺼낸 선반을 누르십시오.</translation>
    </message>
    <message>
        <source>Touch the shelves you load, then close the door.</source>
        <translation>음식을 넣을 선반을 누른 후 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Add a recipe</source>
        <translation>레시피 추가</translation>
    </message>
    <message>
        <source>The oven heats up</source>
        <translation>오븐 가열 중</translation>
    </message>
    <message>
        <source>Please close the door</source>
        <translation>도어를 닫으십시오</translation>
    </message>
    <message>
        <source>Please open the door</source>
        <translation>도어를 여십시오</translation>
    </message>
    <message>
        <source>The oven cools down</source>
        <translation>오븐 냉각 중</translation>
    </message>
    <message>
        <source>Insert the smoker box</source>
        <translation>훈연 박스 넣기</translation>
    </message>
    <message>
        <source>Take out the smoker box</source>
        <translation>훈연 박스 꺼내기</translation>
    </message>
    <message>
        <source>The oven is resting</source>
        <translation>오븐 대기 중</translation>
    </message>
    <message>
        <source>The oven goes on once the door is closed.</source>
        <translation>도어를 닫으면 오븐이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>The recipe needs a cooler oven: it cools down faster with the door open.</source>
        <translation>레시피에 더 낮은 온도가 필요합니다. 도어를 열면 더 빨리 식습니다.</translation>
    </message>
    <message>
        <source>Leave the door open until the recipe&apos;s temperature is reached.</source>
        <translation>레시피 온도에 도달할 때까지 도어를 열어 두십시오.</translation>
    </message>
    <message>
        <source>Keep the door closed: the oven cools down to the recipe&apos;s temperature.</source>
        <translation>도어를 닫아 두십시오. 오븐이 레시피 온도까지 식습니다.</translation>
    </message>
    <message>
        <source>This oven cools down with the door closed.</source>
        <translation>이 오븐은 도어를 닫은 상태로 냉각합니다.</translation>
    </message>
    <message>
        <source>Put the filled smoker box in the oven and close the door.</source>
        <translation>채운 훈연 박스를 오븐에 넣고 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>The smoker box is no longer needed.</source>
        <translation>훈연 박스가 더 이상 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Keeping warm is off. Touch the screen to warm the oven up again.</source>
        <translation>보온이 꺼져 있습니다. 화면을 누르면 다시 가열합니다.</translation>
    </message>
    <message>
        <source>Box inserted</source>
        <translation>박스 넣음</translation>
    </message>
    <message>
        <source>Box removed</source>
        <translation>박스 꺼냄</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>가열</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>주의:</translation>
    </message>
    <message>
        <source>Camera Fully Functional</source>
        <translation>카메라 정상 작동</translation>
    </message>
    <message>
        <source>Starting Automated Cooking</source>
        <translation>자동 조리를 시작합니다</translation>
    </message>
    <message>
        <source>Stop quick start?</source>
        <translation>빠른 시작을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The shelves that are cooking stop and are cleared.</source>
        <translation>조리 중인 선반이 정지되고 비워집니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>The oven heats up to %1 for %2. The shelves follow when it is reached.</source>
        <translation>%2 조리를 위해 오븐을 %1까지 가열합니다. 온도에 도달하면 선반을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.</source>
        <translation>빠른 시작은 오븐을 보온 온도 %1로 유지합니다. 온도에 도달하면 레시피를 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SprindoViewController</name>
    <message>
        <source>A cooking is running. Stop it before you use quick start.</source>
        <translation>조리가 진행 중입니다. 빠른 시작을 사용하려면 먼저 조리를 정지하십시오.</translation>
    </message>
    <message>
        <source>Cooling down for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>오븐이 준비되기 전에 %1의 냉각이 종료되었습니다. 레시피를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Heating up for %1 has ended before the oven was ready. Choose the recipe again.</source>
        <translation>오븐이 준비되기 전에 %1의 예열이 종료되었습니다. 레시피를 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>StartStop</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Fan
reduced</source>
        <translation>팬
감속</translation>
    </message>
    <message>
        <source>Fan
full</source>
        <translation>팬
최대</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>StepEditor</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>+ Step</source>
        <translation>+ 단계</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Choose a mode for this step.</source>
        <translation>이 단계의 모드를 선택하십시오.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>프로브</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Core temperature</source>
        <translation>중심 온도</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>습도</translation>
    </message>
    <message>
        <source>Crisping</source>
        <translation>바삭하게</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>조리사에게 보낼 메시지</translation>
    </message>
    <message>
        <source>Go on cooking after the message</source>
        <translation>메시지 후 조리 계속</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>추가 기능</translation>
    </message>
    <message>
        <source>Hold for steam</source>
        <translation>스팀 대기</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>The oven is cooking: the steps keep their order until it stops.</source>
        <translation>조리 중에는 단계 순서를 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Message to the cook</source>
        <translation>조리사에게 보낼 메시지</translation>
    </message>
    <message>
        <source>core %1</source>
        <translation>중심 %1</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>단계 추가</translation>
    </message>
    <message>
        <source>Add message</source>
        <translation>메시지 추가</translation>
    </message>
</context>
<context>
    <name>TemperatureComponent</name>
    <message>
        <source>Chamber Temperature</source>
        <translation>조리실 온도</translation>
    </message>
    <message>
        <source>Boiler Temperature</source>
        <translation>보일러 온도</translation>
    </message>
    <message>
        <source>Boiler Over Temperature</source>
        <translation>보일러 과열 온도</translation>
    </message>
    <message>
        <source>Bypass Temperature</source>
        <translation>바이패스 온도</translation>
    </message>
    <message>
        <source>Ctc1 Temperature</source>
        <translation>중심 온도 1</translation>
    </message>
    <message>
        <source>Ctc2 Temperature</source>
        <translation>중심 온도 2</translation>
    </message>
    <message>
        <source>Ctc3 Temperature</source>
        <translation>중심 온도 3</translation>
    </message>
    <message>
        <source>Ctc4 Temperature</source>
        <translation>중심 온도 4</translation>
    </message>
    <message>
        <source>Sous Vide Temperature</source>
        <translation>수비드 온도</translation>
    </message>
    <message>
        <source>Oven Heatsink Temperature</source>
        <translation>오븐 방열판 온도</translation>
    </message>
    <message>
        <source>Boiler Heatsink Temperature</source>
        <translation>보일러 방열판 온도</translation>
    </message>
    <message>
        <source>Drain Water Temperature</source>
        <translation>배수 온도</translation>
    </message>
    <message>
        <source>Spare 1 Temperature</source>
        <translation>예비 1 온도</translation>
    </message>
    <message>
        <source>Sib Temperature</source>
        <translation>SIB 온도</translation>
    </message>
    <message>
        <source>Board Id Voltage</source>
        <translation>보드 ID 전압</translation>
    </message>
    <message>
        <source>Reference Voltage 1</source>
        <translation>기준 전압 1</translation>
    </message>
    <message>
        <source>Reference Voltage 2</source>
        <translation>기준 전압 2</translation>
    </message>
    <message>
        <source>Tempurature Flow</source>
        <translation>유입 온도</translation>
    </message>
</context>
<context>
    <name>TemperatureUnitSettings</name>
    <message>
        <source>Temperature unit</source>
        <translation>온도 단위</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>기본값: %1</translation>
    </message>
    <message>
        <source>Default: empty</source>
        <translation>기본값: 비어 있음</translation>
    </message>
</context>
<context>
    <name>TimeZoneList</name>
    <message>
        <source>Search, e.g. Berlin</source>
        <translation>검색 (예: Seoul)</translation>
    </message>
    <message>
        <source>No time zone matches the search.</source>
        <translation>검색과 일치하는 시간대가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TimeZonePage</name>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Time zone now: %1</source>
        <translation>현재 시간대: %1</translation>
    </message>
</context>
<context>
    <name>TrayTimerPanel</name>
    <message>
        <source>Shelf timers</source>
        <translation>선반 타이머</translation>
    </message>
    <message>
        <source>The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.</source>
        <translation>타이머가 작동 중일 때 레시피가 끝났습니다. 조리를 계속하면 마지막 타이머가 끝날 때까지 마지막 단계를 유지합니다.</translation>
    </message>
    <message>
        <source>The recipe has ended. The oven keeps its last step going until the last timer runs out.</source>
        <translation>레시피가 끝났습니다. 마지막 타이머가 끝날 때까지 마지막 단계를 유지합니다.</translation>
    </message>
    <message>
        <source>Timer for shelf %1</source>
        <translation>%1번 선반 타이머</translation>
    </message>
    <message>
        <source>The timer counts down while the oven cooks.</source>
        <translation>조리하는 동안 타이머가 줄어듭니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Set timer</source>
        <translation>타이머 설정</translation>
    </message>
    <message>
        <source>Shelf %1</source>
        <translation>%1번 선반</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>This oven has no shelves to time.</source>
        <translation>이 오븐에는 타이머를 설정할 선반이 없습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Go on cooking</source>
        <translation>조리 계속</translation>
    </message>
</context>
<context>
    <name>TunablesPage</name>
    <message>
        <source>Tunable Parameters</source>
        <translation>조정 파라미터</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 - %4, default = %5)</source>
        <translation>%1 = %2 (%3 - %4, 기본값 = %5)</translation>
    </message>
</context>
<context>
    <name>UnaskedEnd</name>
    <message>
        <source>Heating up has stopped before the oven was ready.</source>
        <translation>오븐이 준비되기 전에 가열이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Keeping the oven warm has stopped.</source>
        <translation>오븐 보온이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The cooking of the shelves has stopped.</source>
        <translation>선반의 조리가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The cooking has stopped.</source>
        <translation>조리가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The oven heats again for the recipe you choose next.</source>
        <translation>다음에 레시피를 선택하면 오븐이 다시 가열합니다.</translation>
    </message>
    <message>
        <source>Touch Warm up to heat the oven again.</source>
        <translation>가열을 누르면 오븐을 다시 가열합니다.</translation>
    </message>
    <message>
        <source>Start the cooking again when you are ready.</source>
        <translation>준비가 되면 조리를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board has restarted.</source>
        <translation>오븐의 제어 보드가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The oven&apos;s control board did not take the panel&apos;s orders.</source>
        <translation>오븐의 제어 보드가 패널의 명령을 받지 않았습니다.</translation>
    </message>
    <message>
        <source>Check the food.</source>
        <translation>음식을 확인하십시오.</translation>
    </message>
    <message>
        <source>Cooling down has stopped before the oven was ready.</source>
        <translation>오븐이 준비되기 전에 냉각이 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Staff</source>
        <translation>직원</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>UserCleaningProfileScheduler</name>
    <message>
        <source>Time for a cleaning</source>
        <translation>세척할 시간입니다</translation>
    </message>
    <message>
        <source>This is your final warning</source>
        <translation>마지막 경고입니다</translation>
    </message>
</context>
<context>
    <name>UserProgramsPanel</name>
    <message>
        <source>No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.</source>
        <translation>아직 내 프로그램이 없습니다. 자동 또는 특수 탭에서 세척을 선택해 내 프로그램으로 저장하십시오.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>No programs of your own yet.</source>
        <translation>아직 내 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>No programs of your own yet. Add one with the button below.</source>
        <translation>아직 내 프로그램이 없습니다. 아래 버튼으로 추가하십시오.</translation>
    </message>
    <message>
        <source>No cleaning can be started now.</source>
        <translation>지금은 세척을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>UserSettingsViewController</name>
    <message>
        <source>numberOfShelves</source>
        <translation>선반 수</translation>
    </message>
    <message>
        <source>injectionInterval</source>
        <translation>분사 간격</translation>
    </message>
    <message>
        <source>injectionTimeQuickSteam</source>
        <translation>분사 시간 퀵 스팀</translation>
    </message>
    <message>
        <source>injectionTimeSteam</source>
        <translation>분사 시간 스팀</translation>
    </message>
    <message>
        <source>injectionTimeSuperSteam</source>
        <translation>분사 시간 슈퍼 스팀</translation>
    </message>
    <message>
        <source>injectionTimeRegeneration</source>
        <translation>분사 시간 재가열</translation>
    </message>
    <message>
        <source>showActualChamberValues</source>
        <translation>조리실 실제값 표시</translation>
    </message>
    <message>
        <source>showActualCTCValues</source>
        <translation>중심 온도 실제값 표시</translation>
    </message>
    <message>
        <source>cookingResumeButton</source>
        <translation>조리 재개 버튼</translation>
    </message>
    <message>
        <source>cavityHystBioRange</source>
        <translation>조리실 히스테리시스 저온 범위</translation>
    </message>
    <message>
        <source>cavityHystReducedPowerBioRange</source>
        <translation>조리실 히스테리시스 저온 범위 감소 출력</translation>
    </message>
    <message>
        <source>bypassHystBioRange</source>
        <translation>바이패스 히스테리시스 저온 범위</translation>
    </message>
    <message>
        <source>cavityHystAutoRange</source>
        <translation>조리실 히스테리시스 100 °C 스팀</translation>
    </message>
    <message>
        <source>bypassHystAutoRange</source>
        <translation>바이패스 히스테리시스 100 °C 스팀</translation>
    </message>
    <message>
        <source>boilerTempDiffAutoRange</source>
        <translation>보일러 온도차 100 °C 스팀</translation>
    </message>
    <message>
        <source>fixedCavityTempSteamRange</source>
        <translation>스팀 범위 고정 조리실 온도</translation>
    </message>
    <message>
        <source>cavityHystQuickRange</source>
        <translation>조리실 히스테리시스 고온 스팀</translation>
    </message>
    <message>
        <source>bypassHystQuickRange</source>
        <translation>바이패스 히스테리시스 고온 스팀</translation>
    </message>
    <message>
        <source>bypassTargetTempBio</source>
        <translation>바이패스 목표 온도 저온</translation>
    </message>
    <message>
        <source>bypassTargetTempAutoRange</source>
        <translation>바이패스 목표 온도 100 °C 스팀</translation>
    </message>
    <message>
        <source>bypassTargetTempQuickRange</source>
        <translation>바이패스 목표 온도 고온 스팀</translation>
    </message>
    <message>
        <source>bypassTargetTempHotSteamRange</source>
        <translation>바이패스 목표 온도 열스팀 범위</translation>
    </message>
    <message>
        <source>boilerHoldTimeHotSteamRange</source>
        <translation>보일러 유지 시간 열스팀 범위</translation>
    </message>
    <message>
        <source>boilerTargetTempBioSteam</source>
        <translation>보일러 목표 온도 저온 스팀</translation>
    </message>
    <message>
        <source>boilerTargetTempAutoSteam</source>
        <translation>보일러 목표 온도 100 °C 스팀</translation>
    </message>
    <message>
        <source>boilerTargetQuickSteam</source>
        <translation>보일러 목표 온도 퀵 스팀</translation>
    </message>
    <message>
        <source>AutoStartMaxTemp</source>
        <translation>자동 시작 최고 온도</translation>
    </message>
    <message>
        <source>Cooldown Available</source>
        <translation>냉각 사용 가능</translation>
    </message>
    <message>
        <source>SafeCooldown</source>
        <translation>안전 냉각</translation>
    </message>
    <message>
        <source>Preheat Available</source>
        <translation>예열 사용 가능</translation>
    </message>
    <message>
        <source>Preheat Bangbang</source>
        <translation>예열 온/오프 제어</translation>
    </message>
    <message>
        <source>Preheat Tolerance</source>
        <translation>예열 허용 오차</translation>
    </message>
    <message>
        <source>Cooldown Finish Compensation</source>
        <translation>냉각 종료 보정</translation>
    </message>
    <message>
        <source>Cooldown Fanspeed</source>
        <translation>냉각 팬 속도</translation>
    </message>
    <message>
        <source>Preheat Tolerance Retherm</source>
        <translation>재가열 예열 허용 오차</translation>
    </message>
    <message>
        <source>cooldownSafeCdMinValue</source>
        <translation>안전 냉각 최소값</translation>
    </message>
    <message>
        <source>Preheating</source>
        <translation>예열 중</translation>
    </message>
    <message>
        <source>Smart Preheat</source>
        <translation>스마트 예열</translation>
    </message>
    <message>
        <source>Preheat with Algorithm</source>
        <translation>알고리즘 예열</translation>
    </message>
    <message>
        <source>Preheat Tol. Cooking</source>
        <translation>예열 허용 오차 조리</translation>
    </message>
    <message>
        <source>Preheat Tol. Regen.</source>
        <translation>예열 허용 오차 재가열</translation>
    </message>
    <message>
        <source>Preheat Hold Time</source>
        <translation>예열 유지 시간</translation>
    </message>
    <message>
        <source>Preheat Hold Time Secs</source>
        <translation>예열 유지 시간(초)</translation>
    </message>
    <message>
        <source>Preheat Temp</source>
        <translation>예열 온도</translation>
    </message>
    <message>
        <source>Preheat Time</source>
        <translation>예열 시간</translation>
    </message>
    <message>
        <source>Preheat Mode</source>
        <translation>예열 모드</translation>
    </message>
    <message>
        <source>Cooldown</source>
        <translation>냉각</translation>
    </message>
    <message>
        <source>Cooldown Mode</source>
        <translation>냉각 모드</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>안전</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>능동</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>Cooldown Tolerance</source>
        <translation>냉각 허용 오차</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>상한</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>하한</translation>
    </message>
    <message>
        <source>Cooldown Comp. Start</source>
        <translation>냉각 보정 시작</translation>
    </message>
    <message>
        <source>Cooldown Comp. End</source>
        <translation>냉각 보정 종료</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>Red. Fan Speed</source>
        <translation>감소 팬 속도</translation>
    </message>
    <message>
        <source>Cooldown subtractor</source>
        <translation>냉각 차감값</translation>
    </message>
    <message>
        <source>level1OnTime</source>
        <translation>1단계 작동 시간</translation>
    </message>
    <message>
        <source>level2OnTime</source>
        <translation>2단계 작동 시간</translation>
    </message>
    <message>
        <source>level3OnTime</source>
        <translation>3단계 작동 시간</translation>
    </message>
    <message>
        <source>level4OnTime</source>
        <translation>4단계 작동 시간</translation>
    </message>
    <message>
        <source>level5OnTime</source>
        <translation>5단계 작동 시간</translation>
    </message>
    <message>
        <source>level1IntervalTime (&lt;100C)</source>
        <translation>1단계 간격 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&lt;100C)</source>
        <translation>1단계 분사 시간 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&lt;100C)</source>
        <translation>2단계 간격 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level2InjectionTime (&lt;100C)</source>
        <translation>2단계 분사 시간 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&lt;100C)</source>
        <translation>3단계 간격 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&lt;100C)</source>
        <translation>3단계 분사 시간 (&lt;100 °C)</translation>
    </message>
    <message>
        <source>level1IntervalTime (&gt;100C)</source>
        <translation>1단계 간격 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level1InjectionTime (&gt;100C)</source>
        <translation>1단계 분사 시간 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level2IntevalTime (&gt;100C)</source>
        <translation>2단계 간격 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level2InjectionTime  (&gt;100C)</source>
        <translation>2단계 분사 시간 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level3IntevalTime (&gt;100C)</source>
        <translation>3단계 간격 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>level3InjectionTime (&gt;100C)</source>
        <translation>3단계 분사 시간 (&gt;100 °C)</translation>
    </message>
    <message>
        <source>flapOpenDelay</source>
        <translation>댐퍼 열림 지연</translation>
    </message>
    <message>
        <source>cbDrainOnTime</source>
        <translation>집수조 배수 시간</translation>
    </message>
    <message>
        <source>cbDrainFrequency</source>
        <translation>집수조 배수 주기</translation>
    </message>
    <message>
        <source>cycleTime</source>
        <translation>주기 시간</translation>
    </message>
    <message>
        <source>OpenFlapWhileDoorOpen</source>
        <translation>도어 열림 시 댐퍼 열기</translation>
    </message>
    <message>
        <source>level1FanOffTime</source>
        <translation>1단계 팬 정지 시간</translation>
    </message>
    <message>
        <source>level2FanOffTime</source>
        <translation>2단계 팬 정지 시간</translation>
    </message>
    <message>
        <source>level3FanOffTime</source>
        <translation>3단계 팬 정지 시간</translation>
    </message>
    <message>
        <source>level4FanOffTime</source>
        <translation>4단계 팬 정지 시간</translation>
    </message>
    <message>
        <source>level5FanOffTime</source>
        <translation>5단계 팬 정지 시간</translation>
    </message>
    <message>
        <source>maxCountOfRetries</source>
        <translation>최대 재시도 횟수</translation>
    </message>
    <message>
        <source>pumpFailureTime</source>
        <translation>펌프 고장 판정 시간</translation>
    </message>
    <message>
        <source>fanLoadDelta</source>
        <translation>팬 부하 편차</translation>
    </message>
    <message>
        <source>fanLoadFailTime</source>
        <translation>팬 부하 고장 판정 시간</translation>
    </message>
    <message>
        <source>abortHighTemp</source>
        <translation>고온 중단 온도</translation>
    </message>
    <message>
        <source>deltaTempForCircPumpError</source>
        <translation>순환 펌프 오류 온도차</translation>
    </message>
    <message>
        <source>mainsFrequency</source>
        <translation>전원 주파수</translation>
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
        <translation>투입 방식</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>1회</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>다회</translation>
    </message>
    <message>
        <source>cleanAirPumpTime</source>
        <translation>세척 에어 펌프 시간</translation>
    </message>
    <message>
        <source>cleanSprinleTime</source>
        <translation>세척 분무 시간</translation>
    </message>
    <message>
        <source>cleanCareTime</source>
        <translation>세척 케어 시간</translation>
    </message>
    <message>
        <source>autoCleanTemperature</source>
        <translation>자동 세척 온도</translation>
    </message>
    <message>
        <source>autoCleanCooldown</source>
        <translation>자동 세척 냉각 온도</translation>
    </message>
    <message>
        <source>manualCleanCooldown</source>
        <translation>수동 세척 냉각 온도</translation>
    </message>
    <message>
        <source>banquetteCavityHyst</source>
        <translation>연회 조리실 히스테리시스</translation>
    </message>
    <message>
        <source>banquetteBypassHyst</source>
        <translation>연회 바이패스 히스테리시스</translation>
    </message>
    <message>
        <source>banquetteBypassMinTargetTemp</source>
        <translation>연회 바이패스 최저 목표 온도</translation>
    </message>
    <message>
        <source>banquetteBypassMaxTargetTemp</source>
        <translation>연회 바이패스 최고 목표 온도</translation>
    </message>
    <message>
        <source>banquetteConvPhaseTime</source>
        <translation>연회 열풍 단계 시간</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMinTime</source>
        <translation>연회 스팀 단계 최소 시간</translation>
    </message>
    <message>
        <source>banquetteSteamPhaseMaxTime</source>
        <translation>연회 스팀 단계 최대 시간</translation>
    </message>
    <message>
        <source>plateCavityHyst</source>
        <translation>접시 조리실 히스테리시스</translation>
    </message>
    <message>
        <source>plateConvPhaseTimePlate</source>
        <translation>접시 열풍 단계 시간</translation>
    </message>
    <message>
        <source>plateSteamPhaseMinTimePlate</source>
        <translation>접시 스팀 단계 최소 시간</translation>
    </message>
    <message>
        <source>plateSteamPhaseMaxTimePlate</source>
        <translation>접시 스팀 단계 최대 시간</translation>
    </message>
    <message>
        <source>plateSteamTimeFactor</source>
        <translation>접시 스팀 시간 계수</translation>
    </message>
    <message>
        <source>gnCavityHyst</source>
        <translation>GN 조리실 히스테리시스</translation>
    </message>
    <message>
        <source>gnBypassHyst</source>
        <translation>GN 바이패스 히스테리시스</translation>
    </message>
    <message>
        <source>gnBypassMinTargetTemp</source>
        <translation>GN 바이패스 최저 목표 온도</translation>
    </message>
    <message>
        <source>gnBypassMaxTargetTemp</source>
        <translation>GN 바이패스 최고 목표 온도</translation>
    </message>
    <message>
        <source>gnConvPhaseTime</source>
        <translation>GN 열풍 단계 시간</translation>
    </message>
    <message>
        <source>gnSteamPhaseMinTime</source>
        <translation>GN 스팀 단계 최소 시간</translation>
    </message>
    <message>
        <source>gnSteamPhaseMaxTime</source>
        <translation>GN 스팀 단계 최대 시간</translation>
    </message>
    <message>
        <source>hlphaseRetherm</source>
        <translation>재가열 열풍 단계</translation>
    </message>
    <message>
        <source>hlphaseALaCarteRetherm</source>
        <translation>일품 요리 재가열 열풍 단계</translation>
    </message>
    <message>
        <source>regSTPhaseMultiFactorALaCarte</source>
        <translation>일품 요리 재가열 스팀 단계 계수</translation>
    </message>
    <message>
        <source>Idle Temperature SRD</source>
        <translation>빠른 시작 보온 온도</translation>
    </message>
    <message>
        <source>Trays</source>
        <translation>선반 수</translation>
    </message>
    <message>
        <source>trayStartTime</source>
        <translation>선반 시작 시간</translation>
    </message>
    <message>
        <source>trayEndTime</source>
        <translation>선반 종료 시간</translation>
    </message>
    <message>
        <source>trayStart</source>
        <translation>선반 시작 보정</translation>
    </message>
    <message>
        <source>trayEnd</source>
        <translation>선반 종료 보정</translation>
    </message>
    <message>
        <source>semiMixStartTime</source>
        <translation>부분 혼합 시작 시간</translation>
    </message>
    <message>
        <source>semiMixEndTime</source>
        <translation>부분 혼합 종료 시간</translation>
    </message>
    <message>
        <source>semiMixStart</source>
        <translation>부분 혼합 시작 보정</translation>
    </message>
    <message>
        <source>semiMixEnd</source>
        <translation>부분 혼합 종료 보정</translation>
    </message>
    <message>
        <source>loadStart</source>
        <translation>적재 시작 보정</translation>
    </message>
    <message>
        <source>loadEnd</source>
        <translation>적재 종료 보정</translation>
    </message>
    <message>
        <source>automaticDoor</source>
        <translation>자동 도어</translation>
    </message>
    <message>
        <source>door</source>
        <translation>도어 보정</translation>
    </message>
    <message>
        <source>addCookingTimeByRunningRecipe</source>
        <translation>진행 중 레시피 조리 시간 추가</translation>
    </message>
    <message>
        <source>percentRecipeRuntimeForTempRecovery</source>
        <translation>온도 회복을 위한 레시피 시간 비율</translation>
    </message>
    <message>
        <source>ForceProductGroup</source>
        <translation>제품 그룹 고정</translation>
    </message>
    <message>
        <source>enableCookingInvalid</source>
        <translation>인식 실패 시 조리 허용</translation>
    </message>
    <message>
        <source>idleTimeUntilSleep</source>
        <translation>절전까지 대기 시간</translation>
    </message>
    <message>
        <source>loadingDoorOpenTime</source>
        <translation>적재 시 도어 열림 시간</translation>
    </message>
    <message>
        <source>preheatHoldingTime</source>
        <translation>예열 유지 시간</translation>
    </message>
    <message>
        <source>preheatNotificationTime</source>
        <translation>예열 알림 시간</translation>
    </message>
    <message>
        <source>preheatTemperature</source>
        <translation>예열 온도</translation>
    </message>
    <message>
        <source>preheatTolerance</source>
        <translation>예열 허용 오차</translation>
    </message>
    <message>
        <source>showFavoritesOnFirstWrongDetection</source>
        <translation>첫 오인식 시 즐겨찾기 표시</translation>
    </message>
    <message>
        <source>peltierCoolingTemperature</source>
        <translation>펠티어 냉각 온도</translation>
    </message>
    <message>
        <source>lightBrightness</source>
        <translation>조명 밝기</translation>
    </message>
    <message>
        <source>ovenSize</source>
        <translation>오븐 크기</translation>
    </message>
    <message>
        <source>trayMode</source>
        <translation>선반 모드</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>베이킹</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>단백질</translation>
    </message>
    <message>
        <source>enable camera</source>
        <translation>카메라 사용</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>위치 이름</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>도로명</translation>
    </message>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>층</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Telephone Number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>waterHardness</source>
        <translation>물 경도</translation>
    </message>
    <message>
        <source>cartridgeChangeMessage</source>
        <translation>카트리지 교체 메시지</translation>
    </message>
    <message>
        <source>cartridgeChangeNotification</source>
        <translation>카트리지 교체 알림</translation>
    </message>
    <message>
        <source>spritzerWaterLowTime</source>
        <translation>워터 분사 물 부족 시간</translation>
    </message>
    <message>
        <source>lowWaterTimeDelay</source>
        <translation>물 부족 지연 시간</translation>
    </message>
    <message>
        <source>autoSteamGeneratorFlush</source>
        <translation>보일러 자동 플러싱</translation>
    </message>
    <message>
        <source>fillValveOnTime</source>
        <translation>급수 밸브 열림 시간</translation>
    </message>
    <message>
        <source>heaterMaxOnTime</source>
        <translation>히터 최대 작동 시간</translation>
    </message>
    <message>
        <source>lowWaterTimeRun</source>
        <translation>운전 중 물 부족 시간</translation>
    </message>
    <message>
        <source>lowWaterTimeStop</source>
        <translation>정지 중 물 부족 시간</translation>
    </message>
    <message>
        <source>preheatTemp</source>
        <translation>예열 온도</translation>
    </message>
    <message>
        <source>preheatHyst</source>
        <translation>예열 히스테리시스</translation>
    </message>
    <message>
        <source>overTempProbeFailTemp</source>
        <translation>과열 프로브 고장 온도</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTime</source>
        <translation>과열 프로브 고장 시간</translation>
    </message>
    <message>
        <source>overTempProbeFailTempTimeStandby</source>
        <translation>대기 중 과열 프로브 고장 시간</translation>
    </message>
    <message>
        <source>viewScaleDegree</source>
        <translation>석회 침착 정도 표시</translation>
    </message>
    <message>
        <source>lowProbeCalcificationFailTime</source>
        <translation>하부 프로브 석회 고장 시간</translation>
    </message>
    <message>
        <source>scaleTempDiff</source>
        <translation>석회 온도차</translation>
    </message>
    <message>
        <source>descalePercentage</source>
        <translation>스케일 제거 비율</translation>
    </message>
    <message>
        <source>calcificationTempDiff1</source>
        <translation>석회 침착 온도차 1</translation>
    </message>
    <message>
        <source>calcificationTempDiff2</source>
        <translation>석회 침착 온도차 2</translation>
    </message>
    <message>
        <source>calcificationTempDiff3</source>
        <translation>석회 침착 온도차 3</translation>
    </message>
    <message>
        <source>calcificationTempDiff4</source>
        <translation>석회 침착 온도차 4</translation>
    </message>
    <message>
        <source>calcificationTempDiff5</source>
        <translation>석회 침착 온도차 5</translation>
    </message>
    <message>
        <source>flushBypassCount</source>
        <translation>바이패스 플러싱 횟수</translation>
    </message>
    <message>
        <source>hygeneFlush</source>
        <translation>위생 플러싱</translation>
    </message>
    <message>
        <source>maxTempBoilerDrain</source>
        <translation>보일러 배수 최고 온도</translation>
    </message>
    <message>
        <source>boilerPreheat</source>
        <translation>보일러 예열</translation>
    </message>
    <message>
        <source>calcificationStatus</source>
        <translation>석회 침착 상태</translation>
    </message>
    <message>
        <source>salinationFactor</source>
        <translation>염분 계수</translation>
    </message>
    <message>
        <source>calcificationGradHeatExchStatus</source>
        <translation>열교환기 석회 침착 정도</translation>
    </message>
    <message>
        <source>calcificationBoilerFloor</source>
        <translation>보일러 바닥 석회 침착</translation>
    </message>
    <message>
        <source>waterDrainHighTemp</source>
        <translation>배수 최고 온도</translation>
    </message>
    <message>
        <source>coolingTemp</source>
        <translation>냉각 온도</translation>
    </message>
    <message>
        <source>coolingHyst</source>
        <translation>냉각 히스테리시스</translation>
    </message>
    <message>
        <source>errorTime</source>
        <translation>오류 판정 시간</translation>
    </message>
    <message>
        <source>drainPumpCoolingTriggerTime</source>
        <translation>배수 펌프 냉각 작동 시간</translation>
    </message>
    <message>
        <source>steamMultiplicationFactor</source>
        <translation>스팀 곱셈 계수</translation>
    </message>
    <message>
        <source>combiMultiplicationFactor</source>
        <translation>콤비 곱셈 계수</translation>
    </message>
    <message>
        <source>convMultiplicationFactor</source>
        <translation>열풍 곱셈 계수</translation>
    </message>
    <message>
        <source>steamIIRCompensationDivisor</source>
        <translation>스팀 IIR 보정 제수</translation>
    </message>
    <message>
        <source>combiIIRCompensationDivisor</source>
        <translation>콤비 IIR 보정 제수</translation>
    </message>
    <message>
        <source>convIIRCompensationDivisor</source>
        <translation>열풍 IIR 보정 제수</translation>
    </message>
    <message>
        <source>brownoutRecoveryTime</source>
        <translation>정전 후 복구 시간</translation>
    </message>
    <message>
        <source>brownoutCompensation</source>
        <translation>정전 보정</translation>
    </message>
    <message>
        <source>warmStartTrackingInterval</source>
        <translation>웜 스타트 기록 간격</translation>
    </message>
    <message>
        <source>HACCPRecInterval</source>
        <translation>HACCP 기록 간격</translation>
    </message>
    <message>
        <source>CTP</source>
        <translation>중심 온도 프로브</translation>
    </message>
    <message>
        <source>ctcOffset1</source>
        <translation>중심 온도 오프셋 1</translation>
    </message>
    <message>
        <source>ctcOffset2</source>
        <translation>중심 온도 오프셋 2</translation>
    </message>
    <message>
        <source>ctcOffset3</source>
        <translation>중심 온도 오프셋 3</translation>
    </message>
    <message>
        <source>ctcOffset4</source>
        <translation>중심 온도 오프셋 4</translation>
    </message>
    <message>
        <source>sousVideOffset</source>
        <translation>수비드 오프셋</translation>
    </message>
    <message>
        <source>fanPermaturelyOn</source>
        <translation>팬 상시 작동</translation>
    </message>
    <message>
        <source>errorTemp</source>
        <translation>오류 온도</translation>
    </message>
    <message>
        <source>onTemp</source>
        <translation>작동 온도</translation>
    </message>
    <message>
        <source>hyst</source>
        <translation>히스테리시스</translation>
    </message>
    <message>
        <source>hystE</source>
        <translation>히스테리시스 E</translation>
    </message>
    <message>
        <source>steamOnTemp</source>
        <translation>스팀 작동 온도</translation>
    </message>
    <message>
        <source>convOnTemp</source>
        <translation>열풍 작동 온도</translation>
    </message>
    <message>
        <source>combiOnTemp</source>
        <translation>콤비 작동 온도</translation>
    </message>
    <message>
        <source>steamMinTemp</source>
        <translation>스팀 최저 온도</translation>
    </message>
    <message>
        <source>steamMaxTemp</source>
        <translation>스팀 최고 온도</translation>
    </message>
    <message>
        <source>convMinTemp</source>
        <translation>열풍 최저 온도</translation>
    </message>
    <message>
        <source>convMaxTemp</source>
        <translation>열풍 최고 온도</translation>
    </message>
    <message>
        <source>combiMinTemp</source>
        <translation>콤비 최저 온도</translation>
    </message>
    <message>
        <source>combiMaxTemp</source>
        <translation>콤비 최고 온도</translation>
    </message>
    <message>
        <source>runDirectionSwitchTime</source>
        <translation>회전 방향 전환 시간</translation>
    </message>
    <message>
        <source>rampUpTime</source>
        <translation>가속 시간</translation>
    </message>
    <message>
        <source>rampDownTime</source>
        <translation>감속 시간</translation>
    </message>
    <message>
        <source>speedRegulationFailTime</source>
        <translation>속도 제어 고장 시간</translation>
    </message>
    <message>
        <source>speedRegulationRange</source>
        <translation>속도 제어 범위</translation>
    </message>
    <message>
        <source>cyclicModeActivationTemp</source>
        <translation>주기 모드 작동 온도</translation>
    </message>
    <message>
        <source>cyclicModeShort</source>
        <translation>주기 모드 짧게</translation>
    </message>
    <message>
        <source>cyclicModeLong</source>
        <translation>주기 모드 길게</translation>
    </message>
    <message>
        <source>pulsingOnTime</source>
        <translation>펄스 작동 시간</translation>
    </message>
    <message>
        <source>pulsingOffTime</source>
        <translation>펄스 정지 시간</translation>
    </message>
    <message>
        <source>doorCloseFanWaitTime</source>
        <translation>도어 닫힘 후 팬 대기 시간</translation>
    </message>
    <message>
        <source>fanReverseDelay</source>
        <translation>팬 역회전 지연</translation>
    </message>
    <message>
        <source>standbyMode</source>
        <translation>대기 모드</translation>
    </message>
    <message>
        <source>runTimeAfterDoorIsClosed</source>
        <translation>도어 닫힘 후 작동 시간</translation>
    </message>
    <message>
        <source>runTimeAfterFlapIsClosed</source>
        <translation>댐퍼 닫힘 후 작동 시간</translation>
    </message>
    <message>
        <source>switchOnTimeBeforeRecipeEnds</source>
        <translation>레시피 종료 전 작동 시간</translation>
    </message>
    <message>
        <source>offTemp</source>
        <translation>정지 온도</translation>
    </message>
    <message>
        <source>exhCoolingOnTime</source>
        <translation>배기 냉각 작동 시간</translation>
    </message>
    <message>
        <source>exhCoolingOffTime</source>
        <translation>배기 냉각 정지 시간</translation>
    </message>
    <message>
        <source>Grease Separation Syst.</source>
        <translation>기름 분리 시스템</translation>
    </message>
    <message>
        <source>gsCavityOnTemp</source>
        <translation>기름 분리 조리실 작동 온도</translation>
    </message>
    <message>
        <source>gsBypassOnTemp</source>
        <translation>기름 분리 바이패스 작동 온도</translation>
    </message>
    <message>
        <source>buzzerMode</source>
        <translation>부저 모드</translation>
    </message>
    <message>
        <source>lightMode</source>
        <translation>조명 모드</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>doorOpenDelay</source>
        <translation>도어 열림 지연</translation>
    </message>
    <message>
        <source>Oven Model</source>
        <translation>오븐 모델</translation>
    </message>
    <message>
        <source>Heating method</source>
        <translation>가열 방식</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>전기</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>가스</translation>
    </message>
    <message>
        <source>Voltage codes</source>
        <translation>전압 코드</translation>
    </message>
    <message>
        <source>Oven Config Steam</source>
        <translation>오븐 구성 스팀</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>워터 분사</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>보일러</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>가스 종류</translation>
    </message>
    <message>
        <source>Serialnumber</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Num Ctc</source>
        <translation>중심 온도 프로브 수</translation>
    </message>
    <message>
        <source>Max Temperature</source>
        <translation>최고 온도</translation>
    </message>
    <message>
        <source>VFD Vendor</source>
        <translation>인버터 제조사</translation>
    </message>
    <message>
        <source>Num of VFDs</source>
        <translation>인버터 수</translation>
    </message>
    <message>
        <source>Burner Vendor</source>
        <translation>버너 제조사</translation>
    </message>
    <message>
        <source>Extraction Hood Type</source>
        <translation>후드 종류</translation>
    </message>
    <message>
        <source>Num of Cooling Fans</source>
        <translation>냉각 팬 수</translation>
    </message>
    <message>
        <source>Cooling Fan Mode</source>
        <translation>냉각 팬 모드</translation>
    </message>
    <message>
        <source>Finalcheck</source>
        <translation>최종 검사</translation>
    </message>
    <message>
        <source>Auto-clean System</source>
        <translation>자동 세척 시스템</translation>
    </message>
    <message>
        <source>Door Venting Switch</source>
        <translation>도어 배기 스위치</translation>
    </message>
    <message>
        <source>Reduced Power Continuous</source>
        <translation>상시 출력 감소</translation>
    </message>
    <message>
        <source>Exhibition Mode</source>
        <translation>전시 모드</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>훈연기</translation>
    </message>
    <message>
        <source>Tolk</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Boiler Stand-by Preheat</source>
        <translation>보일러 대기 예열</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>도어 잠금</translation>
    </message>
    <message>
        <source>Vapor Condensation Syst.</source>
        <translation>증기 응축 시스템</translation>
    </message>
    <message>
        <source>Water Treatment</source>
        <translation>수처리</translation>
    </message>
    <message>
        <source>Water Treatment Switch NC</source>
        <translation>수처리 스위치 NC</translation>
    </message>
    <message>
        <source>Single Dosage Cleaning</source>
        <translation>1회 투입 세척</translation>
    </message>
    <message>
        <source>modelnumber</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Brevante</source>
        <translation>Brevante</translation>
    </message>
    <message>
        <source>cbCoolFillSeconds</source>
        <translation>집수조 냉각 급수 시간(초)</translation>
    </message>
    <message>
        <source>cbSectionAFillSeconds</source>
        <translation>집수조 A 구역 급수 시간(초)</translation>
    </message>
    <message>
        <source>cbSectionBFillSeconds</source>
        <translation>집수조 B 구역 급수 시간(초)</translation>
    </message>
    <message>
        <source>Lumivector Demo</source>
        <translation>Lumivector 시연</translation>
    </message>
    <message>
        <source>Lumivector Demo IP</source>
        <translation>Lumivector 시연 IP</translation>
    </message>
    <message>
        <source>convBurnerMinRunTime</source>
        <translation>열풍 버너 최소 작동 시간</translation>
    </message>
    <message>
        <source>convBurnerMinBreakTime</source>
        <translation>열풍 버너 최소 정지 시간</translation>
    </message>
    <message>
        <source>convBurnerFanMinSpeed</source>
        <translation>열풍 버너 팬 최저 속도</translation>
    </message>
    <message>
        <source>convBurnerFanMaxSpeed</source>
        <translation>열풍 버너 팬 최고 속도</translation>
    </message>
    <message>
        <source>convBurnerFanStartSpeed</source>
        <translation>열풍 버너 팬 시작 속도</translation>
    </message>
    <message>
        <source>convBurnerPrePurgeTime</source>
        <translation>열풍 버너 프리퍼지 시간</translation>
    </message>
    <message>
        <source>convBurner2PrePurgeTime</source>
        <translation>열풍 버너 2 프리퍼지 시간</translation>
    </message>
    <message>
        <source>convBurnerStabilizationTime</source>
        <translation>열풍 버너 안정화 시간</translation>
    </message>
    <message>
        <source>steamBurnerMinRunTime</source>
        <translation>스팀 버너 최소 작동 시간</translation>
    </message>
    <message>
        <source>steamBurnerMinBreakTime</source>
        <translation>스팀 버너 최소 정지 시간</translation>
    </message>
    <message>
        <source>steamBurnerFanMinSpeed</source>
        <translation>스팀 버너 팬 최저 속도</translation>
    </message>
    <message>
        <source>steamBurnerFanMaxSpeed</source>
        <translation>스팀 버너 팬 최고 속도</translation>
    </message>
    <message>
        <source>steamBurnerFanStartSpeed</source>
        <translation>스팀 버너 팬 시작 속도</translation>
    </message>
    <message>
        <source>steamBurnerPrePurgeTime</source>
        <translation>스팀 버너 프리퍼지 시간</translation>
    </message>
    <message>
        <source>burnerPostPurgeTimeBase</source>
        <translation>버너 포스트퍼지 기본 시간</translation>
    </message>
    <message>
        <source>steamBurnerStabilizationTime</source>
        <translation>스팀 버너 안정화 시간</translation>
    </message>
    <message>
        <source>burnerDelayOnStartUp</source>
        <translation>시작 시 버너 지연</translation>
    </message>
    <message>
        <source>burnerCommLossRetries</source>
        <translation>버너 통신 끊김 재시도</translation>
    </message>
    <message>
        <source>burnerCommRecoveryFrequency</source>
        <translation>버너 통신 복구 주기</translation>
    </message>
    <message>
        <source>burnerCommTimeout</source>
        <translation>버너 통신 시간 초과</translation>
    </message>
    <message>
        <source>burnerWatchdogTime</source>
        <translation>버너 워치독 시간</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTime</source>
        <translation>버너 자동 리셋 시간</translation>
    </message>
    <message>
        <source>cooldownActiveTempTolerance</source>
        <translation>냉각 능동 온도 허용 오차</translation>
    </message>
    <message>
        <source>cooldownAvailability</source>
        <translation>냉각 사용 여부</translation>
    </message>
    <message>
        <source>cooldownFanSpeed</source>
        <translation>냉각 팬 속도</translation>
    </message>
    <message>
        <source>cooldownFinishCompensation</source>
        <translation>냉각 종료 보정</translation>
    </message>
    <message>
        <source>serviceTelephoneNumber</source>
        <translation>서비스 전화번호</translation>
    </message>
    <message>
        <source>burnerAutomaticResetTimeHigh</source>
        <translation>버너 자동 리셋 시간 (높음)</translation>
    </message>
    <message>
        <source>convBurnersDelay</source>
        <translation>열풍 버너 간 지연</translation>
    </message>
    <message>
        <source>convSteamBurnerDelay</source>
        <translation>열풍/스팀 버너 간 지연</translation>
    </message>
    <message>
        <source>pumpTimeCoefficient</source>
        <translation>펌프 시간 계수</translation>
    </message>
    <message>
        <source>RunTimeAfterSwitchOff</source>
        <translation>끈 후 작동 시간</translation>
    </message>
    <message>
        <source>proportionalGain</source>
        <translation>비례 이득</translation>
    </message>
    <message>
        <source>integralTime</source>
        <translation>적분 시간</translation>
    </message>
    <message>
        <source>derivateTime</source>
        <translation>미분 시간</translation>
    </message>
    <message>
        <source>fanOnTemp</source>
        <translation>팬 작동 온도</translation>
    </message>
    <message>
        <source>fanHyst</source>
        <translation>팬 히스테리시스</translation>
    </message>
    <message>
        <source>iconsWithText</source>
        <translation>아이콘과 글자 표시</translation>
    </message>
    <message>
        <source>Skyvantor Active</source>
        <translation>Skyvantor 사용</translation>
    </message>
</context>
<context>
    <name>Visual</name>
    <message>
        <source>DehumidificationFlap</source>
        <translation>제습 댐퍼</translation>
    </message>
    <message>
        <source>CondenserWaterValve</source>
        <translation>응축기 급수 밸브</translation>
    </message>
    <message>
        <source>NeutralizerPump</source>
        <translation>중화제 펌프</translation>
    </message>
    <message>
        <source>Care Pump</source>
        <translation>케어제 펌프</translation>
    </message>
    <message>
        <source>CirculationPump</source>
        <translation>순환 펌프</translation>
    </message>
    <message>
        <source>FlushPump</source>
        <translation>헹굼 펌프</translation>
    </message>
    <message>
        <source>DrainPump</source>
        <translation>배수 펌프</translation>
    </message>
    <message>
        <source>BoilerFillValve</source>
        <translation>보일러 급수 밸브</translation>
    </message>
    <message>
        <source>Spritzer</source>
        <translation>워터 분사</translation>
    </message>
    <message>
        <source>Boiler1</source>
        <translation>보일러 1</translation>
    </message>
    <message>
        <source>Boiler2</source>
        <translation>보일러 2</translation>
    </message>
    <message>
        <source>Convection1</source>
        <translation>열풍 1</translation>
    </message>
    <message>
        <source>Convection2</source>
        <translation>열풍 2</translation>
    </message>
    <message>
        <source>Cooling Fans</source>
        <translation>냉각 팬</translation>
    </message>
    <message>
        <source>Oven Fan</source>
        <translation>오븐 팬</translation>
    </message>
    <message>
        <source>Visual Diagnosis</source>
        <translation>시각 진단</translation>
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
        <translation>검색</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1에 연결됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Wi-Fi is off. Switch it on to see the networks in reach.</source>
        <translation>Wi-Fi가 꺼져 있습니다. 켜면 주변 네트워크가 표시됩니다.</translation>
    </message>
    <message>
        <source>Networks in reach: touch one to connect.</source>
        <translation>주변 네트워크: 연결할 네트워크를 누르십시오.</translation>
    </message>
    <message>
        <source>No networks found. Touch &quot;Search&quot; to look again.</source>
        <translation>네트워크가 없습니다. &quot;검색&quot;을 눌러 다시 찾으십시오.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Delete Wi-Fi settings</source>
        <translation>Wi-Fi 설정 삭제</translation>
    </message>
    <message>
        <source>Password of this network</source>
        <translation>이 네트워크의 비밀번호</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Connect to this network?</source>
        <translation>이 네트워크에 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>Really Delete Wifi Settings?</source>
        <translation>Wi-Fi 설정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The stored networks and their passwords are deleted.</source>
        <translation>저장된 네트워크와 비밀번호가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>At least %1 characters.</source>
        <translation>%1자 이상.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Choose an update package</source>
        <translation>업데이트 패키지 선택</translation>
    </message>
    <message>
        <source>No update packages found</source>
        <translation>업데이트 패키지가 없습니다</translation>
    </message>
</context>
<context>
    <name>settings screen</name>
    <message>
        <source>Cleaning</source>
        <translation>세척</translation>
    </message>
</context>
</TS>
