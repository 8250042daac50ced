<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>ビュー</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>再起動までの部品数</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>すべての CAD 形式に適用</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>基点が選択されていません。ブロックの中心を使用します。</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>基点を選択</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>バッチ書き出し</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>再挿入コマンドは実行できません。部品がまだ読み込まれていません。中止しました。</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>拡張するコンポーネントのビューを選択してください</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>ブロックを選択してください。</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>ブロックまたは 3D ソリッドを選択してください。</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions を作成できませんでした。</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>選択内容を処理できませんでした。中止しました。</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>選択できるのはブロックのみです。中止しました。</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>選択内容の処理中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>置換中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>追加中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>追加中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>面と面</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>1 ステップあたりの最大処理時間 (秒)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>CAD システムのメッセージを表示しない</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>CAD を使用</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>最初の選択のみ処理されます。</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>点を選択</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>選択が完了しました。続行するには、ダイアログボックスの [完了] ボタンをクリックしてください</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>置換中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>追加中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>読み込み中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>挿入位置を選択してください:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>挿入時の回転角度を選択してください:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>ブロックを選択してください:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>図面枠</translation>
    </message>
</context>
</TS>
