<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Yeniden başlatmadan önceki parça sayısı</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Tüm CAD biçimlerine uygula</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Taban noktası seçilmedi. Blok merkezi kullanılıyor.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Taban noktasını seçin</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Toplu dışa aktarma</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Yeniden Ekle komutu çalıştırılamıyor. Henüz hiçbir parça içe aktarılmadı. İptal edildi.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Lütfen genişletilecek bileşenin bir görünüşünü seçin</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Lütfen bir blok seçin.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Lütfen bir blok veya 3B katı seçin.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions oluşturulamadı.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Seçim işlenemedi. İptal edildi.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Yalnızca bloklar seçilebilir. İptal edildi.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Seçim işlenirken hata oluştu</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Değiştirme sırasında hata oluştu.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Ekleme sırasında hata oluştu</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Ekleme sırasında hata oluştu.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>İçe aktarma sırasında hata oluştu</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>İçe aktarma sırasında hata oluştu.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Yüzey üzerine yüzey</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Bir adım için en uzun işlem süresi (saniye)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>CAD sistemindeki iletileri gizle</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>CAD ile</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Yalnızca ilk seçim işlenir.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Nokta seçin</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Seçim tamamlandı. Devam etmek için iletişim kutusundaki Bitir düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Değiştirme sırasında bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Ekleme sırasında bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>İçe aktarma sırasında bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Ekleme konumunu seçin:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Ekleme dönüş açısını seçin:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Bir blok seçin:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Çizim çerçevesi</translation>
    </message>
</context>
</TS>
