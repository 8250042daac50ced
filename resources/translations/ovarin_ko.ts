<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>뷰</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>다시 시작하기 전 부품 수</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>모든 CAD 형식에 적용</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>기준점이 선택되지 않았습니다. 블록 중심을 사용합니다.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>기준점 선택</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>일괄 내보내기</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>다시 삽입 명령을 실행할 수 없습니다. 아직 가져온 부품이 없습니다. 중단되었습니다.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>확장할 구성요소의 뷰를 선택하십시오</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>블록을 선택하십시오.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>블록 또는 3D 솔리드를 선택하십시오.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>선택 항목을 처리할 수 없습니다. 중단되었습니다.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>블록만 선택할 수 있습니다. 중단되었습니다.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>선택 항목 처리 중 오류 발생</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>대치 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>추가 중 오류 발생</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>추가 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>가져오기 중 오류 발생</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>가져오기 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>면 대 면</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>단계당 최대 처리 시간(초)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>CAD 시스템의 메시지 표시 안 함</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>CAD 사용</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>첫 번째 선택 항목만 처리됩니다.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>점 선택</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>선택이 완료되었습니다. 계속하려면 대화상자에서 마침 버튼을 클릭하십시오</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>대치 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>추가 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>가져오기 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>삽입 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>삽입 회전 각도를 선택하십시오:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>블록을 선택하십시오:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>도면 테두리</translation>
    </message>
</context>
</TS>
